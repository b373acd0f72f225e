// Runs in the web edition's page: what a user feels from a press of 꾸욱 until the banner is
// painted, beside the same browser setting that banner into the box without converting. Each
// of rounds takes one of each, in turns, the box emptied and painted first; times in ms.
async function pressToPaint(text, rounds) {
    const edit = document.getElementById("Edit1");
    const button = document.getElementById("Button1");
    const memo = document.getElementById("Memo1");
    // Resolves once the frame that shows what was just done has been painted.
    const painted = () => new Promise((resolve) => {
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = resolve;
            channel.port2.postMessage(null);
        });
    });
    const settled = () => new Promise((resolve) => {
        const watch = new MutationObserver(() => {
            if (!memo.hasAttribute("aria-busy")) {
                watch.disconnect();
                resolve();
            }
        });
        watch.observe(memo, { attributes: true, attributeFilter: ["aria-busy"] });
    });
    const empty = async () => {
        memo.value = "";
        await painted();
    };
    edit.value = text;
    await empty();
    button.click();
    await settled();
    const banner = memo.value;
    // Each way is timed from the same point: the box emptied and painted, a frame gone by.
    const ways = {
        async press() {
            const done = settled();
            button.click();
            await done;
            if (memo.value !== banner) {
                throw new Error("the press drew another banner");
            }
        },
        async set() {
            memo.value = banner;
        },
    };
    const times = { press: [], set: [] };
    for (let round = 0; round < rounds; round += 1) {
        // Turn about, so that neither way always follows the other.
        const order = round % 2 === 0 ? ["press", "set"] : ["set", "press"];
        for (const way of order) {
            await empty();
            await painted();
            const start = performance.now();
            await ways[way]();
            await painted();
            times[way].push(performance.now() - start);
        }
    }
    return times;
}
