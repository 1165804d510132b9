"""Checks the translated help pages against the English one.

    python3 help_translations_check.py <HELP folder> <language>...

Every named language, and any other folder that holds a help.htm, must have a
page that is well-formed, declares its language and UTF-8, keeps the English
page's sections, lists, ids and anchors in the same order, and leaves no
English text behind. Exits 1 and names each fault otherwise.
"""
import html.parser
import pathlib
import re
import sys

VOID = {"meta", "br", "img", "hr", "link", "input", "area", "base", "col", "source", "wbr"}
# The elements whose order the translations keep: sections, headings, lists, paragraphs.
STRUCTURE = {"header", "section", "h1", "h2", "p", "ul", "li", "code", "b"}
# Blocks of text compared with the English page.
BLOCKS = {"title", "h1", "h2", "p", "li"}
# Words that stay as they are in every language. A block of one word is not
# compared either: "Pause" is German and French too.
NAMES = {"quiltara"}


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.faults = []
        self.open = []
        self.lang = None
        self.charset = None
        self.anchors = []
        self.structure = []
        self.blocks = []
        self._text = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "meta" and "charset" in attrs:
            self.charset = attrs["charset"].lower()
        for key in ("id", "name"):
            if key in attrs and tag != "meta":
                self.anchors.append(f"{tag} {key}={attrs[key]}")
        if tag in STRUCTURE:
            self.structure.append(tag + (" ." + attrs["class"] if "class" in attrs else ""))
        if tag in BLOCKS:
            self._close_block()
        if tag not in VOID:
            self.open.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.open or self.open[-1] != tag:
            self.faults.append(f"line {self.getpos()[0]}: </{tag}> closes <{self.open[-1] if self.open else 'nothing'}>")
            if tag in self.open:
                del self.open[len(self.open) - 1 - self.open[::-1].index(tag):]
            return
        self.open.pop()
        if tag in BLOCKS:
            self._close_block()

    def handle_data(self, data):
        if "style" not in self.open:
            self._text.append(data)

    def _close_block(self):
        text = " ".join("".join(self._text).split())
        if text:
            self.blocks.append(text)
        self._text = []

    def close(self):
        super().close()
        if self.open:
            self.faults.append("left open: " + " ".join(f"<{t}>" for t in self.open))


def read(path):
    page = Page()
    try:
        page.feed(path.read_bytes().decode("utf-8"))
    except UnicodeDecodeError as error:
        page.faults.append(f"not UTF-8: {error}")
    page.close()
    return page


def only_names(text):
    return len([w for w in re.findall(r"[^\W\d_]+", text.lower()) if w not in NAMES]) < 2


def check(folder, required):
    faults = []
    english = read(folder / "help.htm")
    faults += [f"help.htm: {f}" for f in english.faults]
    english_blocks = {b for b in english.blocks if not only_names(b)}
    languages = sorted(set(required) | {p.parent.name for p in folder.glob("*/help.htm")})
    for lang in languages:
        path = folder / lang / "help.htm"
        where = f"{lang}/help.htm"
        if not path.is_file():
            faults.append(f"{where}: missing")
            continue
        page = read(path)
        faults += [f"{where}: {f}" for f in page.faults]
        if page.lang != lang.replace("_", "-"):
            faults.append(f"{where}: <html lang={page.lang!r}>, not {lang.replace('_', '-')!r}")
        if page.charset != "utf-8":
            faults.append(f"{where}: charset {page.charset!r}, not utf-8")
        if page.anchors != english.anchors:
            faults.append(f"{where}: ids and anchors {page.anchors}, the English page has {english.anchors}")
        if page.structure != english.structure:
            at = next((i for i, (a, b) in enumerate(zip(page.structure, english.structure)) if a != b),
                      min(len(page.structure), len(english.structure)))
            faults.append(f"{where}: structure differs from the English page at element {at}: "
                          f"{page.structure[at:at + 3]} against {english.structure[at:at + 3]}")
        for block in page.blocks:
            if block in english_blocks:
                faults.append(f"{where}: left in English: {block[:70]!r}")
    return faults


def main():
    folder = pathlib.Path(sys.argv[1])
    faults = check(folder, sys.argv[2:])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
