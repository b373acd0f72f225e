"""The window as its form description, ui/Unit1.ui, designs it: what the page must show."""

import pathlib
import xml.etree.ElementTree as ElementTree

UI = pathlib.Path(__file__).resolve().parents[2] / "ui" / "Unit1.ui"


class Form:
    def __init__(self, path=UI):
        self._root = ElementTree.parse(path).getroot()

    def _widget(self, name):
        found = self._root.find(f".//widget[@name='{name}']")
        if found is None:
            raise KeyError(f"{UI} has no widget {name}")
        return found

    def _property(self, name, key):
        found = self._widget(name).find(f"./property[@name='{key}']")
        if found is None:
            raise KeyError(f"{UI} gives {name} no {key}")
        return found

    def geometry(self, name):
        """Left, top, width and height in pixels at 96 dpi."""
        rect = self._property(name, "geometry").find("rect")
        return tuple(int(rect.find(part).text) for part in ("x", "y", "width", "height"))

    def text(self, name, host):
        """The widget's caption or initial text, the credit's with host in it."""
        text = self._property(name, "text").find("string").text or ""
        return text.replace("%1", host)

    def tab_order(self):
        return [stop.text for stop in self._root.findall("./tabstops/tabstop")]
