"""Reads the parts of a resource script that differ by language: its string
tables, menus and dialogs, each under the LANGUAGE statement before it.

The checks beside this file compare every language file with English. A
statement this reader does not know stops it with the file and line, so
that a layout it cannot read never passes unseen."""
import re

TOKEN = re.compile(r'''
    (?P<space>[ \t\r]+)
  | (?P<newline>\n)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<directive>\#[^\n]*)
  | (?P<string>L?"(?:[^"\n]|"")*")
  | (?P<word>[A-Za-z_][\w]*|0[xX][0-9A-Fa-f]+|\d+)
  | (?P<punct>[,|{}()+\-])
''', re.S | re.X)


class RcError(Exception):
    pass


class Token:
    def __init__(self, kind, text, line):
        self.kind, self.text, self.line = kind, text, line

    def __repr__(self):
        return f'{self.kind}:{self.text}@{self.line}'


def unquote(literal):
    """The text of a string literal as the resource compiler stores it:
    "" is one quote, backslash escapes are kept as written (the checks
    compare escapes as they stand in the file)."""
    body = literal[2:-1] if literal.startswith('L') else literal[1:-1]
    return body.replace('""', '"')


def tokens(path, text):
    line, pos, out = 1, 0, []
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m:
            raise RcError(f'{path}:{line}: cannot read "{text[pos:pos + 20].splitlines()[0]}"')
        kind = m.lastgroup
        if kind in ('string', 'word', 'punct'):
            out.append(Token(kind, m.group(), line))
        line += m.group().count('\n')
        pos = m.end()
    return out


class Control:
    def __init__(self, text, ident, cls, style, rect, exstyle, line):
        self.text, self.id, self.cls, self.style = text, ident, cls, style
        self.rect, self.exstyle, self.line = rect, exstyle, line


class Dialog:
    def __init__(self, name, line):
        self.name, self.line = name, line
        self.style, self.exstyle, self.caption, self.font = frozenset(), frozenset(), None, None
        self.controls = []


class MenuItem:
    """A command (id set), a separator (text and id None) or a popup (items set)."""
    def __init__(self, text, ident, line, items=None):
        self.text, self.id, self.line, self.items = text, ident, line, items


class Language:
    def __init__(self, name):
        self.name = name           # "LANG_GERMAN, SUBLANG_GERMAN"
        self.strings = {}          # identifier -> [(path, line, text)]
        self.menus = {}            # name -> [MenuItem]
        self.dialogs = {}          # name -> Dialog
        self.paths = []


class Reader:
    def __init__(self, path, toks, languages):
        self.path, self.toks, self.pos, self.languages = path, toks, 0, languages
        self.language = None

    def fail(self, message, token=None):
        token = token or (self.toks[self.pos] if self.pos < len(self.toks) else self.toks[-1])
        raise RcError(f'{self.path}:{token.line}: {message}')

    def peek(self, offset=0):
        i = self.pos + offset
        return self.toks[i] if i < len(self.toks) else None

    def take(self, kind=None, text=None):
        tok = self.peek()
        if tok is None:
            self.fail('the file ends inside a statement')
        if (kind and tok.kind != kind) or (text and tok.text.upper() != text):
            self.fail(f'"{text or kind}" expected, "{tok.text}" found', tok)
        self.pos += 1
        return tok

    def at(self, *words):
        tok = self.peek()
        return tok is not None and tok.kind == 'word' and tok.text.upper() in words

    def begin(self):
        tok = self.take()
        if tok.text.upper() not in ('BEGIN', '{'):
            self.fail(f'BEGIN expected, "{tok.text}" found', tok)

    def at_end(self):
        tok = self.peek()
        return tok is not None and tok.text.upper() in ('END', '}')

    def expression(self):
        """A style: words joined by "|", each perhaps after NOT; as a set."""
        parts = []
        while True:
            word = self.take()
            if word.text.upper() == 'NOT':
                word = self.take()
                parts.append('NOT ' + word.text)
            else:
                parts.append(word.text)
            if self.peek() is not None and self.peek().text == '|':
                self.pos += 1
                continue
            return frozenset(parts)

    def value(self):
        """A string, a name or a number (a negative one too), as written."""
        tok = self.take()
        if tok.text == '-':
            return '-' + self.take('word').text
        if tok.kind == 'string':
            return unquote(tok.text)
        return tok.text

    def current(self, tok):
        if self.language is None:
            self.fail('a LANGUAGE statement must come first', tok)
        return self.language

    def run(self):
        while self.peek() is not None:
            tok = self.peek()
            if self.at('LANGUAGE'):
                self.pos += 1
                primary = self.take('word').text
                self.take(text=',')
                sub = self.take('word').text
                name = f'{primary}, {sub}'
                self.language = self.languages.setdefault(name, Language(name))
                if self.path not in self.language.paths:
                    self.language.paths.append(self.path)
            elif self.at('STRINGTABLE'):
                self.pos += 1
                self.string_table(self.current(tok))
            elif tok.kind == 'word' and self.peek(1) is not None and self.peek(1).text.upper() == 'MENU':
                self.pos += 2
                self.current(tok).menus[tok.text] = self.menu_items()
            elif tok.kind == 'word' and self.peek(1) is not None and self.peek(1).text.upper() == 'DIALOGEX':
                self.pos += 2
                self.dialog(self.current(tok), tok)
            else:
                self.skip_statement()

    def skip_statement(self):
        """Art, the manifest and the version: none of it is translated.
        Steps over one statement and its BEGIN ... END blocks."""
        depth = 0
        line = self.peek().line
        while self.peek() is not None:
            tok = self.take()
            word = tok.text.upper()
            if word in ('BEGIN', '{'):
                depth += 1
            elif word in ('END', '}'):
                depth -= 1
                if depth == 0:
                    return
            elif depth == 0 and (self.peek() is None or self.peek().line != line):
                if self.peek() is None or self.peek().text.upper() not in ('BEGIN', '{'):
                    return

    def string_table(self, language):
        self.begin()
        while not self.at_end():
            ident = self.take('word')
            if self.peek() is not None and self.peek().text == ',':
                self.pos += 1
            text = self.take('string')
            language.strings.setdefault(ident.text, []).append((self.path, ident.line, unquote(text.text)))
        self.pos += 1

    def menu_items(self):
        self.begin()
        items = []
        while not self.at_end():
            tok = self.take('word')
            kind = tok.text.upper()
            if kind == 'MENUITEM' and self.at('SEPARATOR'):
                self.pos += 1
                items.append(MenuItem(None, None, tok.line))
            elif kind == 'MENUITEM':
                text = unquote(self.take('string').text)
                self.take(text=',')
                ident = self.take('word').text
                while self.peek() is not None and self.peek().text == ',':
                    self.pos += 1
                    self.expression()
                items.append(MenuItem(text, ident, tok.line))
            elif kind == 'POPUP':
                text = unquote(self.take('string').text)
                while self.peek() is not None and self.peek().text == ',':
                    self.pos += 1
                    self.expression()
                items.append(MenuItem(text, None, tok.line, self.menu_items()))
            else:
                self.fail(f'MENUITEM or POPUP expected, "{tok.text}" found', tok)
        self.pos += 1
        return items

    def dialog(self, language, name):
        dialog = Dialog(name.text, name.line)
        for i in range(4):
            if i:
                self.take(text=',')
            self.value()
        if self.peek() is not None and self.peek().text == ',':  # the help id
            self.pos += 1
            self.value()
        while not self.at('BEGIN') and not (self.peek() and self.peek().text == '{'):
            option = self.take('word')
            word = option.text.upper()
            if word == 'STYLE':
                dialog.style = self.expression()
            elif word == 'EXSTYLE':
                dialog.exstyle = self.expression()
            elif word == 'CAPTION':
                dialog.caption = self.value()
            elif word == 'FONT':
                parts = [self.value()]
                while self.peek() is not None and self.peek().text == ',':
                    self.pos += 1
                    parts.append(self.value())
                dialog.font = tuple(parts)
            else:
                self.fail(f'the dialog option {option.text} is not read here', option)
        self.begin()
        while not self.at_end():
            tok = self.take('word')
            if tok.text.upper() != 'CONTROL':
                self.fail(f'{tok.text}: write each control as a CONTROL statement, as English does', tok)
            text = self.value()
            self.take(text=',')
            ident = self.value()
            self.take(text=',')
            cls = self.value()
            self.take(text=',')
            style = self.expression()
            rect = []
            for _ in range(4):
                self.take(text=',')
                rect.append(int(self.value(), 0))
            exstyle = frozenset()
            if self.peek() is not None and self.peek().text == ',':
                self.pos += 1
                exstyle = self.expression()
            dialog.controls.append(Control(text, ident, cls, style, tuple(rect), exstyle, tok.line))
        self.pos += 1
        if dialog.name in language.dialogs:
            self.fail(f'{dialog.name} stands twice under {language.name}, in {" and ".join(language.paths)}', name)
        language.dialogs[dialog.name] = dialog


def read(paths, languages=None):
    """The languages of the scripts, by their LANGUAGE statement."""
    languages = {} if languages is None else languages
    for path in paths:
        with open(path, encoding='utf-8') as f:
            Reader(path, tokens(path, f.read()), languages).run()
    return languages


def wide_letters(paths):
    """Wide strings (L"...") that hold characters beyond ASCII: windres
    reads such a string's bytes one by one, so "ü" becomes two wrong
    characters; a plain string in a UTF-8 file is read right."""
    found = []
    for path in paths:
        with open(path, encoding='utf-8') as f:
            for tok in tokens(path, f.read()):
                if tok.kind == 'string' and tok.text.startswith('L') and any(ord(c) > 127 for c in tok.text):
                    found.append((path, tok.line, tok.text))
    return found


def access_key(text):
    """The letter after a single "&", lower case; None without one."""
    i = 0
    while i < len(text) - 1:
        if text[i] == '&':
            if text[i + 1] != '&':
                return text[i + 1].lower()
            i += 1
        i += 1
    return None
