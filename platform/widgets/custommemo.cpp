/*
 * Shows multi-line text in a QPlainTextEdit and offers the same document line by line through
 * TMemoStrings, with one text block for each line. Edits through the strings, SetText and the
 * user's input all end in that document, whose textChanged signal calls Change and so the OnChange
 * handler. The key and paste handlers ask Room how much MaxLength still allows, while changes by
 * the program do not. Scroll bars and wrapping depend on each other and are set together in
 * UpdateWrapping.
 */
#include "custommemo.h"

#include "beep.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <climits>

namespace {

// The memo's lines as strings: every call reads or changes the document.
class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(QPlainTextEdit* edit)
        : TStrings(edit)
        , m_edit(edit)
    {
    }

    void Put(int index, const QString& s) override
    {
        QTextCursor cursor(Block(index));
        // Selects up to the end of the block but not its line break, so the lines after it stay
        // separate.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(s);
    }
    void Insert(int index, const QString& s) override
    {
        if (index < 0 || index > Count())
            IndexError(index);
        QTextDocument* doc = m_edit->document();
        // "a\n" has two blocks but one line, so Insert(1, "b") fills the empty last block and
        // gives "a\nb\n". "a" has a single block, so the same call goes on below and gives "a\nb".
        if (index < doc->blockCount()) {
            QTextCursor(doc->findBlockByNumber(index)).insertText(s + QLatin1Char('\n'));
            return;
        }
        // Past a last line that has no line break: the break goes before the new line.
        QTextCursor cursor(doc);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QLatin1Char('\n') + s);
    }
    void Delete(int index) override
    {
        const QTextBlock block = Block(index);
        QTextCursor cursor(block);
        if (block.next().isValid())
            cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
        else
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    void Clear() override { m_edit->clear(); }

protected:
    QString Get(int index) const override { return Block(index).text(); }
    int GetCount() const override
    {
        // An empty document has one empty block and gives 0; "a\n\n" has three blocks and gives 2.
        const QTextDocument* doc = m_edit->document();
        // An empty last block is only the end of the line before it.
        return doc->lastBlock().text().isEmpty() ? doc->blockCount() - 1 : doc->blockCount();
    }
    void SetUpdateState(bool updating) override
    {
        // Only the painting pauses; textChanged still calls Change for the edits made meanwhile.
        m_edit->viewport()->setUpdatesEnabled(!updating);
        TStrings::SetUpdateState(updating);
    }

private:
    QTextBlock Block(int index) const
    {
        // Checked against Count, not the number of blocks, so the uncounted empty last block
        // cannot be reached by index.
        if (index < 0 || index >= Count())
            IndexError(index);
        return m_edit->document()->findBlockByNumber(index);
    }

    QPlainTextEdit* m_edit;
};

Qt::Alignment TextAlignment(Vcl::TAlignment alignment)
{
    switch (alignment) {
    case Vcl::taRightJustify:
        return Qt::AlignRight;
    case Vcl::taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

bool IsReturn(const QKeyEvent* event)
{
    // Qt has separate codes for the main key and the one on the numeric keypad.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

TCustomMemo::TCustomMemo(QWidget* parent)
    : TScrollingWidgetControl<QPlainTextEdit>(parent)
    , m_lines(new TMemoStrings(this))
{
    // The classic edit puts its text right against the client edge.
    document()->setDocumentMargin(1);
    setTabChangesFocus(!m_wantTabs);
    UpdateWrapping();
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
    // Connected last, so the setup above raises no Change. The lambda calls the virtual method, so
    // a descendant's override is reached.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Change(); });
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::SetLines(TStrings* value)
{
    if (value)
        m_lines->Assign(*value);
}

void TCustomMemo::SetText(const QString& value)
{
    // The pair stands first in the pattern, so \r\n becomes one break and not two: "a\r\nb\rc"
    // turns into "a\nb\nc".
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r"));
    QString text = value;
    text.replace(lineBreak, QStringLiteral("\n"));
    // Compared after the breaks are converted. Setting equal text again would still reset the
    // caret and the undo history.
    if (text != toPlainText())
        setPlainText(text);
}

void TCustomMemo::SetScrollBars(Vcl::TScrollStyle value)
{
    if (!IsEnumValue(value))
        return;
    if (value == m_scrollBars)
        return;
    m_scrollBars = value;
    UpdateWrapping();
}

void TCustomMemo::SetWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    UpdateWrapping();
}

void TCustomMemo::UpdateWrapping()
{
    const bool horizontal = m_scrollBars == Vcl::ssHorizontal || m_scrollBars == Vcl::ssBoth;
    const bool vertical = m_scrollBars == Vcl::ssVertical || m_scrollBars == Vcl::ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal bar overrides m_wordWrap without changing it, so wrapping returns when the bar
    // goes.
    setLineWrapMode(m_wordWrap && !horizontal ? WidgetWidth : NoWrap);
}

void TCustomMemo::SetWantTabs(bool value)
{
    m_wantTabs = value;
    setTabChangesFocus(!value);
}

void TCustomMemo::SetAlignment(Vcl::TAlignment value)
{
    if (!IsEnumValue(value))
        return;
    if (value == m_alignment)
        return;
    m_alignment = value;
    // The present option is changed and set back, so its other settings survive.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(TextAlignment(value));
    document()->setDefaultTextOption(option);
}

int TCustomMemo::Room() const
{
    if (m_maxLength == 0)
        return INT_MAX;
    // Qt counts one character more than the text has, for the end of the last block. With a limit
    // of 10, 8 characters and 3 of them selected, 10 - (8 - 3) = 5 may come in. The result is
    // negative when the program has set a longer text.
    const int length = document()->characterCount() - 1;
    const int selected = int(textCursor().selectedText().size());
    return m_maxLength - (length - selected);
}

void TCustomMemo::Change()
{
    if (m_onChange)
        m_onChange(Self());
}

void TCustomMemo::keyPressEvent(QKeyEvent* event)
{
    if (IsReturn(event) && !m_wantReturns) {
        if (!(event->modifiers() & Qt::ControlModifier)) {
            // Left to the form, for its default button.
            event->ignore();
            return;
        }
        // Accepted even if nothing is inserted, so the key does not travel on to the parent.
        event->accept();
        if (!isReadOnly() && Room() > 0)
            insertPlainText(QStringLiteral("\n"));
        return;
    }
    const QString text = event->text();
    // Only keys that put text in are held to the limit; Backspace, arrows and shortcuts go on to
    // the base class.
    const bool typesCharacter = !text.isEmpty() && (text.at(0).isPrint() || IsReturn(event) ||
                                                    (event->key() == Qt::Key_Tab && m_wantTabs));
    // Compared with the length of the text, as one key event can carry several characters.
    if (typesCharacter && !isReadOnly() && Room() < int(text.size())) {
        event->accept();
        MessageBeep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TCustomMemo::insertFromMimeData(const QMimeData* source)
{
    if (m_maxLength == 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The selection counts as free room, since insertPlainText replaces it.
    const int room = Room();
    if (room <= 0) {
        MessageBeep();
        return;
    }
    // Pasted text is cut to fit: with room for 5, "abcdefgh" goes in as "abcde".
    insertPlainText(source->text().left(room));
}

void TCustomMemo::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so a Click handler sees the caret and selection as the release
    // leaves them. Letting go outside the client area gives no Click.
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton &&
        viewport()->rect().contains(event->position().toPoint()))
        Click();
}

void TCustomMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    DblClick();
}

void TCustomMemo::Loaded()
{
    TScrollingWidgetControl<QPlainTextEdit>::Loaded();
    // Moving the caret does not alter the text, so this raises no Change.
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}
