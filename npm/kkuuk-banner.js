#!/usr/bin/env node
// kkuuk-banner for Node: the companion itself, compiled to WebAssembly, on this process's own
// descriptors, so that it prints the native program's bytes and messages and exits as it does.
import { readSync, writeSync } from "node:fs";
import { isatty } from "node:tty";

import { runCommand } from "./kkuuk.js";

// A descriptor that whoever opened it left non-blocking answers EAGAIN: wait and try again.
const pause = new Int32Array(new SharedArrayBuffer(4));

function retrying(transfer) {
    for (;;) {
        try {
            return transfer();
        } catch (error) {
            if (error.code === "EAGAIN") {
                Atomics.wait(pause, 0, 0, 10);
            } else if (error.code === "EOF") {
                return 0;  // the end of a pipe on Windows
            } else {
                throw error;
            }
        }
    }
}

const host = {
    read: (fd, bytes) => retrying(() => readSync(fd, bytes, 0, bytes.length, null)),
    write: (fd, bytes) => retrying(() => writeSync(fd, bytes, 0, bytes.length)),
    columns: () => (isatty(1) ? process.stdout.columns ?? 0 : 0),
    environment: Object.fromEntries(
        ["COLUMNS", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG"]
            .map((name) => [name, process.env[name]])),
};

try {
    process.exitCode = await runCommand(process.argv.slice(2), host);
} catch (error) {
    process.stderr.write(`kkuuk-banner: ${error.message}\n`);
    process.exitCode = 1;
}
