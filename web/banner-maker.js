// The banner engine as the page sees it: a Web Worker (banner-worker.js) that draws while the
// page goes on answering. A press while a banner is still being drawn supersedes it: the worker
// is replaced, so only the newest text's banner ever arrives. A worker that dies (the browser
// may end it, say for its memory), fails, or does not answer in time is given up, and the next
// conversion starts a fresh one.
export class Superseded extends Error {}

// The worker stopped answering during a conversion.
export class WorkerLost extends Error {}

// How long a conversion may take before its worker is given up, in ms and what each UTF-16 unit
// of the text adds: far longer than the longest banner the page shows takes on a slow phone.
const kAnswerMs = { base: 20_000, perUnit: 0.05 };

// Why the engine did not load, in the page's language: the browser's and the npm module's own
// words are English, and their kinds of error tell the causes apart.
export function engineLoadFailure(error) {
    if (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError) {
        return "이 브라우저는 엔진에 필요한 WebAssembly 기능을 지원하지 않습니다. 브라우저를 업데이트해 주세요.";
    }
    if (error instanceof TypeError) {
        return "엔진 파일을 받지 못했습니다. 인터넷 연결을 확인하고 페이지를 새로 고쳐 주세요.";
    }
    return "엔진을 시작하지 못했습니다. 페이지를 새로 고쳐 주세요.";
}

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

    // The banner of text as { cleared, banner }, made with the npm module's options; rejects
    // with Superseded when a newer make() came first, with ConversionError when the engine
    // failed, with WorkerLost when the worker died or did not answer in time.
    async make(text, options = {}) {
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
            const bound = kAnswerMs.base + kAnswerMs.perUnit * text.length;
            const timer = setTimeout(() => this.#lose(id), bound);
            this.#running = { id, resolve, reject, timer };
            this.#worker.postMessage({ id, text, options });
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
        // The worker holds this lock for as long as it lives; once it has it, the page's own
        // request for it is granted only when the worker is gone.
        const life = navigator.locks ? `kkuuk-worker-${crypto.randomUUID()}` : null;
        this.#ready = new Promise((resolve, reject) => {
            // A worker that dies while it loads takes the loading with it.
            const lost = () => {
                reject(new WorkerLost());
                this.#lost(worker);
            };
            worker.onmessage = ({ data }) => {
                if (data.held) {
                    navigator.locks.request(life, lost);
                } else if (data.ready === true) {
                    resolve();
                } else if (data.ready === false) {
                    reject(new Error(data.error));
                } else {
                    this.#answer(data);
                }
            };
            worker.onerror = (event) => {
                event.preventDefault();
                reject(new Error(event.message || "banner-worker.js"));
                this.#lost(worker);
            };
            worker.onmessageerror = lost;
            if (life) {
                worker.postMessage({ life });
            }
            this.#wasm.then((wasm) => worker.postMessage({ wasm }),
                            (error) => reject(new Error(engineLoadFailure(error))));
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
        clearTimeout(running.timer);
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

    // A worker that dies or fails takes its conversion with it.
    #lost(worker) {
        if (worker === this.#worker) {
            this.#giveUp();
        }
    }

    #lose(id) {
        if (this.#running?.id === id) {
            this.#giveUp();
        }
    }

    #giveUp() {
        const running = this.#running;
        this.#stop();
        running?.reject(new WorkerLost());
    }

    #stop() {
        clearTimeout(this.#running?.timer);
        this.#worker?.terminate();
        this.#worker = null;
        this.#ready = null;
        this.#running = null;
    }
}
