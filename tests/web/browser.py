"""Headless Chromium through chromedriver, and WebKit (WebKitGTK's MiniBrowser through
WebKitWebDriver, on a virtual X display of its own), against the web edition served on
127.0.0.1."""

import io
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import serve  # noqa: E402

# No first-run, update, sync or background traffic; no name resolves but the local server's.
CHROMIUM_FLAGS = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
    "--window-size=800,600",
]


def find_program(setting, name):
    path = os.environ.get(setting) or shutil.which(name)
    if not path:
        raise RuntimeError(f"{name} is not on PATH; install it or name it in {setting}")
    return path


def site_dir():
    return pathlib.Path(os.environ.get("KKUUK_WEB_SITE", "build-web/site"))


class Browser:
    """What both engines' drivers share: the page's conversions as the tests see them."""

    def close_other_windows(self):
        first, *others = self.driver.window_handles
        for handle in others:
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(first)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def convert(self):
        """Presses Button1 and waits until the memo is no longer busy; returns how many
        conversions ran and the memo's lines."""
        self.driver.execute_script(
            """const memo = document.getElementById("Memo1");
            const watch = { conversions: 0, settled: null };
            watch.done = new Promise((resolve) => { watch.settled = resolve; });
            new MutationObserver((records) => {
                for (const record of records) {
                    if (record.oldValue === "true" && memo.getAttribute("aria-busy") !== "true") {
                        watch.conversions += 1;
                        watch.settled();
                    }
                }
            }).observe(memo, { attributes: true, attributeFilter: ["aria-busy"],
                               attributeOldValue: true });
            window.kkuukWatch = watch;""")
        self.driver.find_element("id", "Button1").click()
        conversions, value = self.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            const watch = window.kkuukWatch;
            // Anything a second conversion would do has happened within a few frames.
            watch.done.then(() => setTimeout(() => done([watch.conversions,
                document.getElementById("Memo1").value]), 100));""")
        return conversions, memo_lines(value)


class Chromium(Browser):
    """One Chromium with a profile of its own that is thrown away afterwards."""

    def __init__(self):
        self._profile = tempfile.TemporaryDirectory(prefix="kkuuk-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = find_program("KKUUK_CHROMIUM", "chromium")
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self._profile.name}")
        # Chromium's sandbox refuses to start as root.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        service = Service(executable_path=find_program("KKUUK_CHROMEDRIVER", "chromedriver"))
        try:
            self.driver = webdriver.Chrome(service=service, options=options)
        except BaseException:
            self._profile.cleanup()
            raise

    def close(self):
        try:
            self.driver.quit()
        finally:
            self._profile.cleanup()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def page_targets(self):
        """The open pages by target id, each with what Chromium knows of it."""
        targets = self.cdp("Target.getTargets")["targetInfos"]
        return {target["targetId"]: target for target in targets if target["type"] == "page"}

    def wait_for_new_pages(self, known, timeout=5):
        """The pages that open, besides known ones, once they have an address to show."""
        deadline = time.monotonic() + timeout
        while True:
            pages = [page for key, page in self.page_targets().items() if key not in known]
            if (pages and all(page["url"] not in ("", "about:blank") for page in pages)) \
                    or time.monotonic() > deadline:
                return pages
            time.sleep(0.05)

    def requested_urls(self, document):
        """Every address the document at the address document asked for since this was last
        called, itself included."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            parameters = message.get("params", {})
            if message["method"] == "Network.requestWillBeSent" \
                    and parameters.get("documentURL") == document:
                urls.append(parameters["request"]["url"])
        return urls


def minibrowser():
    """WebKitGTK's own browser, which WebKitWebDriver drives."""
    found = os.environ.get("KKUUK_MINIBROWSER") or next(
        iter(sorted(pathlib.Path("/usr/lib").glob("*/webkit2gtk-4.*/MiniBrowser"))), None)
    if not found:
        raise RuntimeError("WebKitGTK's MiniBrowser is missing; install libwebkit2gtk-4.1-0 or"
                           " name it in KKUUK_MINIBROWSER")
    return str(found)


class WebKit(Browser):
    """One WebKitGTK MiniBrowser, through WebKitWebDriver, on a virtual X display and with
    folders of its own, all thrown away afterwards. It drives the engine of every browser on an
    iPhone or iPad. The display is this process's (DISPLAY), as the driver takes its
    environment from it."""

    def __init__(self):
        self._home = tempfile.TemporaryDirectory(prefix="kkuuk-webkit-")
        ready, told = os.pipe()
        try:
            self._display = subprocess.Popen(
                [find_program("KKUUK_XVFB", "Xvfb"), "-displayfd", str(told), "-screen", "0",
                 "1920x1440x24", "-nolisten", "tcp"], pass_fds=[told],
                stderr=subprocess.DEVNULL)
        finally:
            os.close(told)
        with os.fdopen(ready, "rb") as pipe:
            number = pipe.readline().decode().strip()
        if not number:
            self._display.kill()
            self._home.cleanup()
            raise RuntimeError("Xvfb did not start")
        for setting, folder in (("XDG_CACHE_HOME", "cache"), ("XDG_DATA_HOME", "data"),
                                ("XDG_CONFIG_HOME", "config")):
            os.environ[setting] = os.path.join(self._home.name, folder)
        os.environ["DISPLAY"] = f":{number}"
        options = webdriver.WebKitGTKOptions()
        options.binary_location = minibrowser()
        options.add_argument("--automation")
        try:
            self.driver = webdriver.WebKitGTK(
                executable_path=find_program("KKUUK_WEBKIT_DRIVER", "WebKitWebDriver"),
                options=options)
        except BaseException:
            self._stop_display()
            raise

    def _stop_display(self):
        self._display.terminate()
        self._display.wait()
        self._home.cleanup()

    def close(self):
        try:
            self.driver.quit()
        finally:
            self._stop_display()


def memo_lines(value):
    """The memo's text as lines; each line of a banner ends in a line break."""
    return value.split("\n")[:-1] if value else []


# The site's page in a frame of the size asked, for a browser whose window cannot be made as
# narrow as a phone: ServedSite.phone_frame(390, 844). The frame's page is of another origin,
# localhost, which the site's service worker does not answer for.
PHONE_FRAME = "/kkuuk-phone-frame.html"


class ServedSite:
    """The built page, or the site folder given, on a free port of 127.0.0.1 for as long as the
    block runs. Requests for paths ending in hold wait until release() is called. sent holds,
    for each path asked for, the bytes the server wrote (headers included) and the encoding."""

    def __init__(self, site=None, hold=None):
        self.site = pathlib.Path(site or site_dir())
        self._hold = hold
        self._released = threading.Event()
        self.sent = {}

    def __enter__(self):
        hold, released, sent = self._hold, self._released, self.sent

        class CountingWriter:
            def __init__(self, stream):
                self.stream, self.count = stream, 0

            def write(self, data):
                self.count += len(data)
                return self.stream.write(data)

            def __getattr__(self, name):
                return getattr(self.stream, name)

        class Handler(serve.QuietSiteHandler):
            def send_head(self):
                if hold and self.path.partition("?")[0].endswith(hold):
                    released.wait(60)
                path, _, query = self.path.partition("?")
                if path == PHONE_FRAME:
                    return self.send_phone_frame(query)
                return super().send_head()

            def send_phone_frame(self, query):
                width, _, height = query.partition("x")
                site = "http://127.0.0.1:%d/" % self.server.server_address[1]
                page = (f'<!DOCTYPE html><body style="margin: 0; background: #808080"><iframe id="Phone" src="{site}"'
                        f' style="border: 0; width: {int(width)}px; height: {int(height)}px">'
                        '</iframe>').encode()
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(page)))
                self.end_headers()
                return io.BytesIO(page)

            def handle_one_request(self):
                stream, self.wfile = self.wfile, CountingWriter(self.wfile)
                self._encoding = "-"
                try:
                    super().handle_one_request()
                finally:
                    if getattr(self, "path", None):
                        sent[self.path.partition("?")[0]] = (self.wfile.count, self._encoding)
                    self.wfile = stream

            def send_header(self, keyword, value):
                if keyword == "Content-Encoding":
                    self._encoding = value
                super().send_header(keyword, value)

        self.server = serve.start(self.site, handler=Handler)
        self.url = serve.address(self.server)
        return self

    def phone_frame(self, width, height):
        port = self.server.server_address[1]
        return f"http://localhost:{port}{PHONE_FRAME}?{width}x{height}"

    def release(self):
        self._released.set()

    def stop(self):
        """Takes the site off the network: its port refuses every connection."""
        self.release()
        self.server.shutdown()
        self.server.server_close()

    def __exit__(self, *exception):
        if self.server.socket.fileno() != -1:
            self.stop()


# What a page's touch layout reports of itself (tests/web/touch-layout.js), and the least size of
# a control a finger can hit.
TOUCH_LAYOUT = (pathlib.Path(__file__).parent / "touch-layout.js").read_text(encoding="utf-8")
TOUCH_TARGET = 44


def check_touch_layout(test, layout, width):
    """The rules of the touch layout in every engine: everything within the page's width, each
    control but the banner box big enough for a finger, a readable text box, 13 lines of banner
    that scroll sideways and never wrap."""
    test.assertLessEqual(layout["pageWidth"], width)
    for control in layout["controls"] + layout["errorBox"]:
        test.assertGreaterEqual(control["left"], 0, control)
        test.assertLessEqual(control["right"], width, control)
        if control["name"] != "Memo1":
            test.assertGreaterEqual(control["height"], TOUCH_TARGET, control)
            test.assertGreaterEqual(control["width"], TOUCH_TARGET, control)
    test.assertGreaterEqual(layout["editFont"], 16)
    test.assertGreaterEqual(layout["memoLines"], 13)
    test.assertTrue(layout["memoScrollsSideways"])
    test.assertFalse(layout["wrapped"])


# Keeps every worker the page starts from now on in window.kkuukWorkers, so that a test can end
# or silence one.
WORKER_SPY = """
    window.kkuukWorkers = [];
    window.Worker = class extends Worker {
        constructor(...args) {
            super(...args);
            kkuukWorkers.push(this);
        }
    };
"""
