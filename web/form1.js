// The window's behaviour: 꾸욱 turns Edit1's text into a banner in Memo1 while the page goes on
// answering, the banner can be copied or shared, stacked for a phone's chat, and is described in
// words to a screen reader; a failure shows in a box titled "kkuuk" while the page keeps what it
// showed.
import { BannerMaker, ConversionError, Superseded, WorkerLost } from "./banner-maker.js";

const Edit1 = document.getElementById("Edit1");
const Button1 = document.getElementById("Button1");
const Memo1 = document.getElementById("Memo1");
const CopyButton = document.getElementById("CopyButton");
const ShareButton = document.getElementById("ShareButton");
const Status = document.getElementById("Status");
const ErrorBox = document.getElementById("ErrorBox");
const ErrorMessage = document.getElementById("ErrorMessage");
const StackBox = document.getElementById("StackBox");
const BannerDescription = document.getElementById("BannerDescription");

const maker = new BannerMaker(new URL("kkuuk-engine.wasm", import.meta.url));
const kLoading = "꾸욱을 준비하는 중…";
const kWorking = "현수막을 만드는 중…";
const kWorkerLost = "꾸욱 엔진이 응답하지 않아 멈췄습니다. 현수막은 그대로 두었습니다."
    + " 꾸욱을 다시 누르면 엔진을 새로 시작합니다.";
// Signs a line of a stacked banner holds at most: a phone's chat bubble, about 240 CSS px
// wide in 16 px text, shows 14 full-width signs whole.
const kChatWidth = 14;
// Characters of the text a description quotes before it cuts the rest.
const kQuoted = 40;
let composing = false;
let presses = 0;
// The text of the banner in the box, as { text }, or null when the box holds none.
let shown = null;

function showError(message) {
    ErrorMessage.textContent = message;
    if (!ErrorBox.open) {
        ErrorBox.showModal();
    }
}

function guarded(handler) {
    return async (event) => {
        try {
            await handler(event);
        } catch (error) {
            showError(error instanceof Error ? error.message : String(error));
        }
    };
}

function say(message) {
    Status.textContent = message;
}

// Button1 shows "loading" until the engine is ready and "working" while a banner is drawn;
// its caption stays.
function setState(state) {
    if (state) {
        Button1.dataset.state = state;
    } else {
        delete Button1.dataset.state;
    }
}

function quoted(text) {
    const characters = Array.from(text);
    return characters.length > kQuoted ? `${characters.slice(0, kQuoted).join("")}…` : text;
}

// What the box holds, in words: the squares themselves mean nothing read aloud.
function measure(banner) {
    const lines = banner.split("\n").slice(0, -1);
    const longest = lines.reduce((found, line) => (line.length > found.length ? line : found), "");
    let columns = 0;
    for (const _ of longest) {
        columns += 1;
    }
    return `${lines.length}줄 ${columns}칸`;
}

function showBanner({ cleared, banner }, text) {
    if (cleared) {
        Memo1.value = banner;
        shown = { text };
        const size = measure(banner);
        BannerDescription.textContent = `「${quoted(text)}」의 현수막입니다. ${size}입니다.`;
        updateActions();
        say(`「${quoted(text)}」의 현수막을 만들었습니다. ${size}입니다.`);
    }
}

function options() {
    return StackBox.checked ? { width: kChatWidth } : {};
}

async function button1Click() {
    // A syllable the input method is still composing belongs to the text: blurring commits it.
    if (composing) {
        Edit1.blur();
    }
    await convert(Edit1.value);
}

async function convert(text) {
    const press = ++presses;
    Memo1.setAttribute("aria-busy", "true");
    if (Button1.dataset.state !== "loading") {
        setState("working");
        say(kWorking);
    }
    try {
        const made = await maker.make(text, options());
        say("");
        showBanner(made, text);
    } catch (error) {
        if (error instanceof Superseded) {
            return;
        }
        say("");
        if (error instanceof WorkerLost) {
            throw new Error(kWorkerLost);
        }
        if (error instanceof ConversionError) {
            showBanner(error.result, text);
            throw error;
        }
        throw new Error(`꾸욱 엔진을 불러오지 못했습니다: ${error.message}`);
    } finally {
        if (press === presses) {
            setState(null);
            Memo1.removeAttribute("aria-busy");
        }
    }
}

// The box shows the banner of the text it was made of, stacked or not as chosen now.
async function stackChange() {
    if (shown) {
        await convert(shown.text);
    }
}

function updateActions() {
    const empty = Memo1.value === "";
    CopyButton.disabled = empty;
    ShareButton.disabled = empty;
}

// Where the Clipboard API is missing or refused, the banner is left selected for the user's
// own copy.
async function copyClick() {
    try {
        await navigator.clipboard.writeText(Memo1.value);
        say("현수막을 복사했습니다.");
    } catch {
        Memo1.focus();
        Memo1.select();
        say("복사하지 못했습니다. 선택된 현수막을 직접 복사해 주세요.");
    }
}

async function shareClick() {
    try {
        await navigator.share({ text: Memo1.value });
    } catch (error) {
        if (error.name !== "AbortError") {
            say(`공유하지 못했습니다: ${error.message}`);
        }
    }
}

function watchEngine() {
    setState("loading");
    say(kLoading);
    const settle = () => {
        const busy = Memo1.hasAttribute("aria-busy");
        setState(busy ? "working" : null);
        say(busy ? kWorking : "");
    };
    maker.ready.then(settle, settle);
}

// The site is kept for offline use, once the engine is in so as not to compete with it on a
// slow link; a new build takes over on the next visit, and a page open meanwhile says so
// instead of reloading under the user's hands.
function keepOffline() {
    if (!("serviceWorker" in navigator)) {
        return;
    }
    const updating = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (updating) {
            say("새 판을 받았습니다. 다시 불러오면 쓰입니다.");
        }
    });
    const register = () => navigator.serviceWorker.register("sw.js").catch(() => {});
    maker.ready.then(register, register);
}

Edit1.addEventListener("compositionstart", () => {
    composing = true;
});
Edit1.addEventListener("compositionend", () => {
    composing = false;
});
Button1.addEventListener("click", guarded(button1Click));
StackBox.addEventListener("change", guarded(stackChange));
Memo1.addEventListener("input", updateActions);
CopyButton.addEventListener("click", copyClick);
ShareButton.addEventListener("click", shareClick);
ShareButton.hidden = !navigator.share;
updateActions();
watchEngine();
keepOffline();
