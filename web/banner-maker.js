// The banner engine as the page sees it: a Web Worker (banner-worker.js) that draws while the
// page goes on answering. A press while a banner is still being drawn supersedes it: the worker
// is replaced, so only the newest text's banner ever arrives.
export class Superseded extends Error {}

// A failed conversion: message as the engine gave it, with what the box is to show after it.
export class ConversionError extends Error {
    constructor(message, result) {
        super(message);
        this.result = result;
    }
}

export class BannerMaker {
    #wasmUrl;
    #wasm = null;
    #worker = null;
    #ready = null;
    #latest = 0;
    #running = null;

    constructor(wasmUrl) {
        this.#wasmUrl = wasmUrl;
        this.#start();
    }

    // Settles when the engine can convert: resolves once it is loaded, rejects when it cannot
    // be; the next conversion then tries again.
    get ready() {
        return this.#start();
    }

    // The banner of text as { cleared, banner }; rejects with Superseded when a newer make()
    // came first, with ConversionError when the engine failed.
    async make(text) {
        const id = ++this.#latest;
        if (this.#running) {
            this.#running.reject(new Superseded());
            this.#stop();
        }
        await this.#start();
        if (id !== this.#latest) {
            throw new Superseded();
        }
        return new Promise((resolve, reject) => {
            this.#running = { id, resolve, reject };
            this.#worker.postMessage({ id, text });
        });
    }

    #start() {
        if (this.#ready) {
            return this.#ready;
        }
        this.#wasm ??= WebAssembly.compileStreaming(fetch(this.#wasmUrl));
        const worker = new Worker(new URL("./banner-worker.js", import.meta.url),
                                  { type: "module" });
        this.#worker = worker;
        this.#ready = new Promise((resolve, reject) => {
            worker.onmessage = ({ data }) => {
                if (data.ready) {
                    worker.onmessage = (message) => this.#answer(message.data);
                    resolve();
                } else {
                    reject(new Error(data.error));
                }
            };
            worker.onerror = (event) => {
                event.preventDefault();
                reject(new Error(event.message || "banner-worker.js"));
                this.#fail(new Error(event.message || "banner-worker.js"));
            };
            this.#wasm.then((wasm) => worker.postMessage({ wasm }), reject);
        });
        this.#ready.catch(() => {
            if (this.#worker === worker) {
                this.#wasm = null;
                this.#stop();
            }
        });
        return this.#ready;
    }

    #answer(data) {
        const running = this.#running;
        if (!running || running.id !== data.id) {
            return;
        }
        this.#running = null;
        const result = { cleared: data.cleared, banner: data.banner };
        if (data.error === undefined) {
            running.resolve(result);
            return;
        }
        if (data.broken) {
            this.#stop();
        }
        running.reject(new ConversionError(data.error, result));
    }

    // A worker that dies while drawing takes its conversion with it.
    #fail(error) {
        const running = this.#running;
        this.#running = null;
        this.#stop();
        running?.reject(new ConversionError(error.message, { cleared: false, banner: "" }));
    }

    #stop() {
        this.#worker?.terminate();
        this.#worker = null;
        this.#ready = null;
        this.#running = null;
    }
}
