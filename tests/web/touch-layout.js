// The page's touch layout as both browser suites measure it: run as a function's body, it
// returns where each control is, the error box's button included, and how the banner box shows.
const box = (name) => document.getElementById(name).getBoundingClientRect();
const style = (name) => getComputedStyle(document.getElementById(name));
const memo = document.getElementById("Memo1");
const lineHeight = parseFloat(style("Memo1").lineHeight);
const controls = (names) => names.map((name) => {
    const { left, right, top, bottom, width, height } = box(name);
    return { name, left, right, top, bottom, width, height };
});
const layout = {
    pageWidth: document.documentElement.scrollWidth,
    controls: controls(["Edit1", "Button1", "Memo1", "Label1", "CopyButton", "Stack"]),
    editFont: parseFloat(style("Edit1").fontSize),
    signFont: parseFloat(style("Memo1").fontSize),
    memoLines: memo.clientHeight / lineHeight,
    memoScrollsSideways: memo.scrollWidth > memo.clientWidth
        && ["auto", "scroll"].includes(style("Memo1").overflowX),
    wrapped: style("Memo1").whiteSpace !== "pre",
};
document.getElementById("ErrorBox").showModal();
layout.errorBox = controls(["ErrorOk"]);
document.getElementById("ErrorBox").close();
return layout;
