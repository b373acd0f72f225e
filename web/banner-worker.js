// Makes banners away from the page, so that a long text never stops the page from answering.
// The page sends { life } where the browser has Web Locks, then { wasm } once, then
// { id, text, options } for each conversion; each is answered with { id, cleared, banner } or,
// on failure, { id, cleared, banner, error, broken }: cleared tells whether the box is to show
// banner, the whole banner with each line ending in LF; broken that this worker is to be
// replaced, its engine broken or grown too large. life names a lock this worker holds until it
// ends, which tells the page it is gone; the worker answers { held } once it holds it.
import { engineLoadFailure } from "./banner-maker.js";
import { banner, ready } from "./kkuuk.js";

// The longest banner, in UTF-16 units with its line breaks, that the box takes within about
// half a second in either browser engine (showing one of 16 million takes Chromium 8 s, and
// soon after that a browser cannot hold the string at all).
const kMaxBannerLength = 1_000_000;

// length is the banner's length when it is known.
function tooLongMessage(length) {
    const count = (n) => n.toLocaleString("ko-KR");
    const size = length ? ` (${count(length)}자)` : "";
    return `현수막이 너무 깁니다${size}. 이 페이지는 ${count(kMaxBannerLength)}자까지 보여 줍니다.`
        + " 글을 줄여 주세요.";
}

// The engine's failures in the page's language: the npm module's messages are English, as a
// JavaScript library's are, and its kinds of error tell them apart.
const kEngineStopped = "꾸욱 엔진이 멈췄습니다. 엔진을 새로 시작합니다. 현수막은 그대로 두었습니다.";
const kInvalidText = "이 글은 현수막으로 바꿀 수 없습니다. 올바르지 않은 문자가 들어 있습니다.";

// The banner of text in one string, made whole by the engine. A banner longer than the page can
// show is refused whole, so the box stays as it was, and the worker is replaced: its engine keeps
// the memory it grew to, which for such a banner is hundreds of megabytes.
async function convert(text, options) {
    let made;
    try {
        made = await banner(text, options);
    } catch (error) {
        if (error instanceof RangeError) {
            return { cleared: false, banner: "", broken: true, error: tooLongMessage(0) };
        }
        const broken = error instanceof WebAssembly.RuntimeError;
        return { cleared: false, banner: "", broken, error: broken ? kEngineStopped : kInvalidText };
    }
    if (made.length > kMaxBannerLength) {
        return { cleared: false, banner: "", broken: true, error: tooLongMessage(made.length) };
    }
    return { cleared: text !== "", banner: made };
}

// Holds the lock named life for as long as this worker lives.
function hold(life) {
    navigator.locks.request(life, () => {
        postMessage({ held: true });
        return new Promise(() => {});
    });
}

async function start(wasm) {
    try {
        await ready(wasm);
        postMessage({ ready: true });
    } catch (error) {
        postMessage({ ready: false, error: engineLoadFailure(error) });
    }
}

onmessage = ({ data }) => {
    if ("life" in data) {
        hold(data.life);
    } else if ("wasm" in data) {
        start(data.wasm);
    } else {
        convert(data.text, data.options).then((result) => postMessage({ id: data.id, ...result }));
    }
};
