#!/usr/bin/env node
// kkuuk-banner for Node: the companion itself, compiled to WebAssembly, on this process's own
// descriptors, so that it prints the native program's bytes and messages and exits as it does.
import { fstatSync, readFileSync, readSync, statSync, writeSync } from "node:fs";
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

// Node opens /dev/null for read and write on a standard descriptor it was started without,
// where a shell's redirection opens it one way: such a descriptor was closed, and is used as
// the native program finds it, bad. Linux tells a descriptor's mode in /proc.
function wasClosed(fd) {
    try {
        const mode = /^flags:\s*([0-7]+)$/m.exec(readFileSync(`/proc/self/fdinfo/${fd}`, "latin1"));
        return mode !== null && (parseInt(mode[1], 8) & 3) === 2
            && fstatSync(fd).rdev === statSync("/dev/null").rdev;
    } catch {
        return false;
    }
}

const closed = [0, 1, 2].map(wasClosed);

function badDescriptor() {
    return Object.assign(new Error("bad file descriptor"), { code: "EBADF" });
}

// A reader gone from standard output ends the program as it ends the native one, by SIGPIPE,
// which Node ignores until a handler for it has come and gone.
function brokenPipe() {
    process.on("SIGPIPE", () => {});
    process.removeAllListeners("SIGPIPE");
    process.kill(process.pid, "SIGPIPE");
}

function write(fd, bytes) {
    if (closed[fd]) {
        throw badDescriptor();
    }
    try {
        return retrying(() => writeSync(fd, bytes, 0, bytes.length));
    } catch (error) {
        if (error.code === "EPIPE" && fd === 1) {
            brokenPipe();
        }
        throw error;
    }
}

const host = {
    read: (fd, bytes) => {
        if (closed[fd]) {
            throw badDescriptor();
        }
        return retrying(() => readSync(fd, bytes, 0, bytes.length, null));
    },
    write,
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
