// kkuuk for require(): the functions of the ES module kkuuk.js, which is imported at the first
// call, so that CommonJS and ES modules share one engine.
"use strict";

let imported = null;
let kkuuk = null;

function load() {
    imported ??= import("./kkuuk.js").then((module) => {
        kkuuk = module;
        return module;
    });
    return imported;
}

async function call(name, args) {
    return (kkuuk ?? (await load()))[name](...args);
}

exports.ready = (...args) => call("ready", args);
exports.banner = (...args) => call("banner", args);
exports.bannerDetails = (...args) => call("bannerDetails", args);
exports.measure = (...args) => call("measure", args);
exports.runCommand = (...args) => call("runCommand", args);
exports.bannerSync = (...args) => {
    if (!kkuuk) {
        throw Object.assign(new Error("the engine is not loaded: await ready() before bannerSync()"),
            { code: "KKUUK_ENGINE_NOT_LOADED" });
    }
    return kkuuk.bannerSync(...args);
};
