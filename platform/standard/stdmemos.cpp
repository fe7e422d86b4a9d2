/*
 * Gives the memo its handling of the Return key and turns rich text documents into plain text.
 * Once a rich edit is loaded, text that starts as such a document is replaced by what
 * RtfToPlainText returns. That converter walks the source once, keeping a stack of groups that an
 * opening brace copies and a closing brace drops, so a setting made inside a group ends with it.
 * Bytes written in hexadecimal are gathered and decoded together, and are flushed before other
 * output or a change of group.
 */
#include "stdmemos.h"

#include <QKeyEvent>

#include <QStringDecoder>

TMemo::TMemo(QWidget* parent)
    : TCustomMemo(parent)
{
    SetBounds(Left(), Top(), 185, 89);
    SetTabStop(true);
}

bool TMemo::event(QEvent* e)
{
    // Qt sends this event before it looks for shortcuts, and accepting it claims the key for the
    // edit. Both Return and the keypad's Enter are refused; Ctrl with either goes on to the base.
    if (e->type() == QEvent::ShortcutOverride && !WantReturns()) {
        const auto* key = static_cast<QKeyEvent*>(e);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !(key->modifiers() & Qt::ControlModifier)) {
            e->ignore();
            return false;
        }
    }
    return TCustomMemo::event(e);
}

TRichEdit::TRichEdit(QWidget* parent)
    : TMemo(parent)
{
}

void TRichEdit::SetZoom(int value)
{
    m_zoom = qBound(10, value, 500);
}

void TRichEdit::Loaded()
{
    TMemo::Loaded();
    // PlainText is read here, after loading, and not when the text is set. Text set later is not
    // converted.
    if (!m_plainText && Text().startsWith(QLatin1String("{\\rtf")))
        SetText(RtfToPlainText(Text()));
}

namespace {

// Destinations whose text is not part of the document's text.
bool IsHiddenDestination(const QString& word)
{
    // Compared whole and with case, so a longer word that merely begins with one of these does not
    // match.
    static const char* const hidden[] = {
        "fonttbl",   "colortbl",  "stylesheet",   "info",      "pict",
        "object",    "header",    "footer",       "listtable", "listoverridetable",
        "generator", "themedata", "latentstyles", "rsidtbl",   "xmlnstbl",
        "datastore", "filetbl",   "revtbl",       "pgdsctbl",
    };
    for (const char* name : hidden)
        if (word == QLatin1String(name))
            return true;
    return false;
}

} // namespace

QString TRichEdit::RtfToPlainText(const QString& rtf)
{
    struct Group {
        bool hidden;
        int skipAfterUnicode;
    };
    // A document nested deeper than this is taken as text no further down.
    constexpr int kMaxDepth = 256;
    // The bottom entry is never removed, so groups.last() is valid even when the source has too
    // many closing braces. Its 1 is the number of fallback characters to drop after a Unicode
    // character until a uc word changes it.
    QList<Group> groups{{false, 1}};
    QString out;
    QByteArray pendingBytes;
    auto decoder = QStringDecoder("Windows-1252");
    const auto flushBytes = [&] {
        if (!pendingBytes.isEmpty() && !groups.last().hidden)
            out += decoder.decode(pendingBytes);
        pendingBytes.clear();
    };
    // Fallback characters still to be dropped after a Unicode character.
    int skip = 0;
    const int n = int(rtf.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = rtf[i];
        if (c == QLatin1Char('{')) {
            // The bytes belong to the group that is open now, whose hidden flag decides whether
            // they are kept, so they are flushed before the stack changes.
            flushBytes();
            if (groups.size() < kMaxDepth)
                groups.append(groups.last());
            continue;
        }
        if (c == QLatin1Char('}')) {
            flushBytes();
            if (groups.size() > 1)
                groups.removeLast();
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (c != QLatin1Char('\\')) {
            flushBytes();
            if (skip > 0)
                --skip;
            else if (!groups.last().hidden)
                out += c;
            continue;
        }
        if (++i >= n)
            break;
        const QChar next = rtf[i];
        if (next == QLatin1Char('\'')) {
            // A byte of the document's code page, in two hexadecimal digits.
            bool ok = false;
            // For \'e9 the digits give 233, which is decoded as é. The index then moves past both
            // digits, even when they are not valid.
            const int byte = rtf.mid(i + 1, 2).toInt(&ok, 16);
            i += 2;
            if (!ok)
                continue;
            if (skip > 0)
                --skip;
            else
                pendingBytes += char(byte);
            continue;
        }
        flushBytes();
        // A backslash before anything but a letter is a one-character symbol: an escaped brace or
        // backslash gives itself, and an asterisk hides the rest of its group.
        if (!next.isLetter()) {
            if (next == QLatin1Char('*'))
                groups.last().hidden = true;
            else if (next == QLatin1Char('~') && !groups.last().hidden)
                out += QChar(0xA0);
            else if (next == QLatin1Char('-') || next == QLatin1Char('_'))
                continue;
            else if (!groups.last().hidden)
                out += next;
            continue;
        }
        int start = i;
        while (i < n && rtf[i].isLetter())
            ++i;
        const QString word = rtf.mid(start, i - start);
        start = i;
        if (i < n && rtf[i] == QLatin1Char('-'))
            ++i;
        while (i < n && rtf[i].isDigit() && i - start < 10)
            ++i;
        bool hasParameter = false;
        const int parameter = rtf.mid(start, i - start).toInt(&hasParameter);
        // The space after a control word belongs to it.
        if (!(i < n && rtf[i] == QLatin1Char(' ')))
            --i;
        Group& group = groups.last();
        if (IsHiddenDestination(word)) {
            group.hidden = true;
        } else if (word == QLatin1String("uc") && hasParameter) {
            // This and the Unicode branch come before the test for a hidden group, so the count of
            // fallback characters stays right there too.
            group.skipAfterUnicode = qBound(0, parameter, 10);
        } else if (word == QLatin1String("u") && hasParameter) {
            // Parameters are signed 16-bit numbers: -10179 becomes 55357, the first half of a
            // surrogate pair whose second half comes as a word of its own.
            if (!group.hidden)
                out += QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter));
            skip = group.skipAfterUnicode;
        } else if (group.hidden) {
            continue;
        } else if (word == QLatin1String("par") || word == QLatin1String("line")) {
            out += QLatin1Char('\n');
        } else if (word == QLatin1String("tab")) {
            out += QLatin1Char('\t');
        } else if (word == QLatin1String("emdash")) {
            out += QChar(0x2014);
        } else if (word == QLatin1String("endash")) {
            out += QChar(0x2013);
        } else if (word == QLatin1String("bullet")) {
            out += QChar(0x2022);
        } else if (word == QLatin1String("lquote")) {
            out += QChar(0x2018);
        } else if (word == QLatin1String("rquote")) {
            out += QChar(0x2019);
        } else if (word == QLatin1String("ldblquote")) {
            out += QChar(0x201C);
        } else if (word == QLatin1String("rdblquote")) {
            out += QChar(0x201D);
        }
    }
    // Bytes at the very end have no later character to flush them.
    flushBytes();
    // The closing paragraph mark starts no line of its own.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}
