// Makes banners away from the page, so that a long text never stops the page from answering.
// The page sends { wasm } once, then { id, text } for each conversion; each is answered with
// { id, cleared, banner } or, on failure, { id, cleared, banner, error, broken }: cleared tells
// whether the box is to be emptied, banner holds the lines made (each ending in LF), broken that
// the engine can do no more and this worker is to be replaced.
import { loadEngine } from "./engine.js";

// The longest banner, in UTF-16 units with its line breaks, that the box takes within about
// half a second in either browser engine (showing one of 16 million takes Chromium 8 s, and
// soon after that a browser cannot hold the string at all).
const kMaxBannerLength = 1_000_000;

let engine = null;

// length is the banner's length when it is known.
function tooLongMessage(length) {
    const count = (n) => n.toLocaleString("ko-KR");
    const size = length ? ` (${count(length)}자)` : "";
    return `현수막이 너무 깁니다${size}. 이 페이지는 ${count(kMaxBannerLength)}자까지 보여 줍니다.`
        + " 글을 줄여 주세요.";
}

// The one place that speaks to the engine: text to the lines of its banner, which only the
// view's clear() and appendLine(line) see.
function build(text, view) {
    engine.build(text, view);
}

// The lines of text's banner in one string. A banner longer than the page can show is not
// kept at all, so the page can refuse it whole and leave the box as it was.
function convert(text) {
    const lines = [];
    let length = 0;
    let cleared = false;
    let tooLong = false;
    const view = {
        clear() {
            cleared = true;
            lines.length = 0;
            length = 0;
        },
        appendLine(line) {
            length += line.length + 1;
            if (length > kMaxBannerLength) {
                tooLong = true;
                lines.length = 0;
            } else {
                lines.push(line, "\n");
            }
        },
    };
    try {
        build(text, view);
    } catch (error) {
        if (error instanceof RangeError) {
            return { cleared: false, banner: "", broken: false, error: tooLongMessage(0) };
        }
        const broken = error instanceof WebAssembly.RuntimeError;
        return { cleared: cleared && !tooLong, banner: lines.join(""), broken,
                 error: error.message ?? String(error) };
    }
    if (tooLong) {
        return { cleared: false, banner: "", broken: false, error: tooLongMessage(length) };
    }
    return { cleared, banner: lines.join("") };
}

async function start(wasm) {
    try {
        engine = await loadEngine(wasm);
        postMessage({ ready: true });
    } catch (error) {
        postMessage({ ready: false, error: error.message ?? String(error) });
    }
}

onmessage = ({ data }) => {
    if ("wasm" in data) {
        start(data.wasm);
    } else {
        postMessage({ id: data.id, ...convert(data.text) });
    }
};
