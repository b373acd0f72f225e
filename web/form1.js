// The window's behaviour: 꾸욱 turns Edit1's text into a banner in Memo1, the credit opens the
// distributor's site, and a failure shows in a box titled "kkuuk" while the page goes on.
import { banner, ready } from "./kkuuk.js";

const Edit1 = document.getElementById("Edit1");
const Button1 = document.getElementById("Button1");
const Memo1 = document.getElementById("Memo1");
const Label1 = document.getElementById("Label1");
const ErrorBox = document.getElementById("ErrorBox");
const ErrorMessage = document.getElementById("ErrorMessage");

const kFormWidth = 607;
const kFramePadding = 16;

let composing = false;

// The engine loads with the page; one that failed to load is loaded again when a conversion
// next needs it, and a failed load is shown then, not before.
ready().catch(() => {});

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

async function button1Click() {
    // A syllable the input method is still composing belongs to the text: blurring commits it.
    if (composing) {
        Edit1.blur();
    }
    const text = Edit1.value;
    Memo1.setAttribute("aria-busy", "true");
    try {
        await convert(text);
    } finally {
        Memo1.removeAttribute("aria-busy");
    }
}

// An empty text leaves the memo as it was; a failure leaves the banner it showed.
async function convert(text) {
    try {
        await ready();
    } catch (error) {
        throw new Error(`꾸욱 엔진을 불러오지 못했습니다: ${error.message ?? error}`);
    }
    if (text !== "") {
        Memo1.value = await banner(text);
    }
}

function distributorUrl() {
    return `https://${Label1.dataset.host}/`;
}

// A window opened with "noopener" is never handed back, so a refusal could not be told from
// success; the window is opened empty instead, cut off from this page, then sent on.
function label1Click() {
    const url = distributorUrl();
    const browser = window.open("", "_blank");
    if (!browser) {
        throw new Error(`브라우저가 새 창을 열지 않았습니다: ${url}`);
    }
    browser.opener = null;
    browser.location.replace(url);
}

function fitToScreen() {
    const scale = Math.min(1, (document.documentElement.clientWidth - kFramePadding) / kFormWidth);
    document.documentElement.style.setProperty("--scale", String(Math.max(scale, 0.1)));
}

Edit1.addEventListener("compositionstart", () => {
    composing = true;
});
Edit1.addEventListener("compositionend", () => {
    composing = false;
});
Button1.addEventListener("click", guarded(button1Click));
Label1.addEventListener("click", guarded(label1Click));
window.addEventListener("resize", fitToScreen);
fitToScreen();
