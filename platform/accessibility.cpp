/*
 * Describes the buttons and one-line edits to assistive technology through Qt's accessibility
 * interfaces. Qt calls the factory with a class name and an object; the factory looks the name up
 * in a shared table and builds the matching description, which reads the live control on each
 * query rather than keeping a copy. A second piece of shared state counts the checked-change
 * events expected from Qt for each button. While that count is non-empty, an update handler sits
 * in front of the previous one, swallows those events and forwards the others. Edits made through
 * the edit description pass through one gate that can refuse them.
 */
#include "accessibility.h"

#include "buttoncontrol.h"
#include "canvas.h"
#include "speedbutton.h"

#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>

namespace {

// The table is a function-local static, so it is built on first use. Registrations that run from
// static initialisers therefore find it ready, in whatever order the initialisers run.
QHash<QString, TAccessibleConstructor>& Constructors()
{
    static QHash<QString, TAccessibleConstructor> constructors;
    return constructors;
}

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Asked once per class on the way up from the object's own class: the
    // first registered class answers for all that derive from it.
    const TAccessibleConstructor construct = Constructors().value(className);
    // An unregistered name yields a null constructor, and nullptr tells Qt to go on to the next
    // factory or the next class up.
    return construct ? construct(object) : nullptr;
}

// Installed when the library loads, so that any program using the controls
// describes them, whatever its application class.
const bool g_installed = [] {
    RegisterAccessible("TButtonControl", [](QObject* object) -> QAccessibleInterface* {
        auto* button = qobject_cast<TButtonControl*>(object);
        return button ? new TButtonControlAccessible(button) : nullptr;
    });
    RegisterAccessible("TSpeedButton", [](QObject* object) -> QAccessibleInterface* {
        auto* button = qobject_cast<TSpeedButton*>(object);
        return button ? new TSpeedButtonAccessible(button) : nullptr;
    });
    QAccessible::installFactory(Factory);
    return true;
}();

// The words of Qt's setChecked() still to drop, per button, and the update
// handler that hears the others; installed only while a word is awaited.
struct QtCheckedChanges {
    // Events still to swallow, by button. An entry is removed when its count reaches zero, so an
    // empty hash means that the handler is not installed.
    QHash<QObject*, int> pending;
    // The handler that was in place before ours. It gets the forwarded events and is put back at
    // the end; nullptr means there was none.
    QAccessible::UpdateHandler previous = nullptr;
    // True while NotifyCheckLookChange() sends its own event, which could otherwise be mistaken
    // for the one awaited from Qt.
    bool lookSpeaking = false;
};

QtCheckedChanges& Awaited()
{
    static QtCheckedChanges awaited;
    return awaited;
}

// True when the checked bit is the only one that changed. A change of checked together with
// checkStateMixed compares unequal and is passed on. The type test must come first, since the cast
// is valid only for state change events.
bool IsCheckedChangeOnly(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::StateChanged)
        return false;
    QAccessible::State checkedOnly;
    checkedOnly.checked = true;
    return static_cast<QAccessibleStateChangeEvent*>(event)->changedStates() == checkedOnly;
}

// Swallows an event only if its object has a count pending, the button is not speaking for itself
// and nothing but checked changed. With a count of 2, the first match leaves 1 and the second
// removes the entry, which may also uninstall this handler. The iterator is dead after that, hence
// the immediate return.
void DropAwaitedQtWord(QAccessibleEvent* event)
{
    QtCheckedChanges& awaited = Awaited();
    const auto it = awaited.pending.find(event->object());
    if (!awaited.lookSpeaking && it != awaited.pending.end() && IsCheckedChangeOnly(event)) {
        if (--*it == 0)
            ForgetQtCheckedChange(event->object());
        return;
    }
    if (awaited.previous) {
        awaited.previous(event);
        return;
    }
    // Without a handler, Qt hands the word to the platform's accessibility bridge.
    QAccessible::installUpdateHandler(nullptr);
    // Our handler has to be out of the way here: with it installed, this call would come straight
    // back into this function without end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(DropAwaitedQtWord);
}

} // namespace

// Announces the button's own state change past the filter. The event lives on the stack, which
// works because updateAccessibility() delivers it before returning. The flag's earlier value is
// restored rather than cleared, so a nested call does not end the outer one's exemption.
void NotifyCheckLookChange(QObject* button, QAccessible::State changed)
{
    QtCheckedChanges& awaited = Awaited();
    const bool before = awaited.lookSpeaking;
    awaited.lookSpeaking = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
    awaited.lookSpeaking = before;
}

// Expects one more checked-only event from this button, so it must be called before Qt sends that
// event. Each call adds one to the button's count.
void DropQtCheckedChange(QObject* button)
{
    // Qt says nothing while no assistive technology listens.
    if (!QAccessible::isActive())
        return;
    QtCheckedChanges& awaited = Awaited();
    // Install only on the step from empty to non-empty. A second installation would store our own
    // handler as the previous one, and forwarding would then call itself for ever.
    if (awaited.pending.isEmpty())
        awaited.previous = QAccessible::installUpdateHandler(DropAwaitedQtWord);
    ++awaited.pending[button];
}

// Drops whatever count the button has left and restores the previous handler once no button is
// waiting. A button without an entry changes nothing, so the handler is not restored twice. The
// keys are plain pointers: an entry that outlived its button would keep the handler installed and
// could match a new object at the same address.
void ForgetQtCheckedChange(QObject* button)
{
    QtCheckedChanges& awaited = Awaited();
    if (awaited.pending.remove(button) && awaited.pending.isEmpty())
        QAccessible::installUpdateHandler(awaited.previous);
}

// The name must equal the class name in the meta-object. Registering a name again replaces its
// earlier constructor.
void RegisterAccessible(const char* className, TAccessibleConstructor construct)
{
    Constructors().insert(QLatin1String(className), construct);
}

// --- Check boxes, radio buttons, check buttons ----------------------------------

TButtonControlAccessible::TButtonControlAccessible(TButtonControl* button)
    : QAccessibleWidget(button,
                        button->IsRadio() ? QAccessible::RadioButton : QAccessible::CheckBox)
{
}

TButtonControl* TButtonControlAccessible::Button() const
{
    return static_cast<TButtonControl*>(widget());
}

// A name that Qt's base class finds, such as an accessibleName set on the widget, wins over the
// caption.
QString TButtonControlAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = QAccessibleWidget::text(t);
        return name.isEmpty() ? StripAccelerator(Button()->Caption()) : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TButtonControlAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    // Both bits come from the same look, so at most one of them is set.
    s.checked = Button()->CheckLook() == TButtonControl::lsChecked;
    s.checkStateMixed = Button()->CheckLook() == TButtonControl::lsGrayed;
    return s;
}

QStringList TButtonControlAccessible::actionNames() const
{
    if (!Button()->isEnabled())
        return {};
    return {toggleAction(), pressAction()};
}

// Both action names do the same thing, and other names are ignored. Availability is tested again
// because a client may act on a list it fetched while the button was enabled.
void TButtonControlAccessible::doAction(const QString& actionName)
{
    if (!Button()->isEnabled())
        return;
    // The native button's click: the control steps its state as for the mouse.
    if (actionName == toggleAction() || actionName == pressAction())
        Button()->CNCommand(BN_CLICKED);
}

QStringList TButtonControlAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

// --- Speed buttons ---------------------------------------------------------------

TSpeedButtonAccessible::TSpeedButtonAccessible(TSpeedButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

TSpeedButton* TSpeedButtonAccessible::Button() const
{
    return static_cast<TSpeedButton*>(widget());
}

// Text found by the base class wins. With caption "Open" and hint "Open a file", the name is
// "Open" and the description falls back to the hint. Without a caption the hint becomes the name
// and is not repeated as the description.
QString TSpeedButtonAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty())
        return text;
    const QString caption = StripAccelerator(Button()->Caption());
    if (t == QAccessible::Name)
        return caption.isEmpty() ? Button()->HintText() : caption;
    // The hint says more than the caption; a glyph-only button is named by it.
    if (t == QAccessible::Description && !caption.isEmpty())
        return Button()->HintText();
    return text;
}

QAccessible::State TSpeedButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = Button()->GroupIndex() != 0;
    s.checked = Button()->Down();
    s.pressed = Button()->Pressed();
    return s;
}

QStringList TSpeedButtonAccessible::actionNames() const
{
    if (!Button()->isEnabled())
        return {};
    if (Button()->GroupIndex() != 0)
        return {pressAction(), toggleAction()};
    return {pressAction()};
}

// Toggle is accepted for a button outside a group too, where it only clicks.
void TSpeedButtonAccessible::doAction(const QString& actionName)
{
    if (!Button()->isEnabled())
        return;
    if (actionName != pressAction() && actionName != toggleAction())
        return;
    // As a release of the left button over it: a button of a group changes
    // sides first, then the click is raised.
    if (Button()->GroupIndex() != 0)
        Button()->SetDown(!Button()->Down());
    Button()->Click();
}

QStringList TSpeedButtonAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

// --- One-line edits --------------------------------------------------------------

TEditAccessible::TEditAccessible(QLineEdit* edit, QAccessible::Role role)
    : QAccessibleWidget(edit, role)
{
    // Qt matches these signatures against the edit's connections to find the objects it controls,
    // so they must be spelled as the meta-object spells them.
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* TEditAccessible::Edit() const
{
    return static_cast<QLineEdit*>(widget());
}

// Each cast selects the right base subobject. With several bases their addresses differ, so
// returning plain `this` as void* would hand Qt a wrong pointer.
void* TEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TEditAccessible::text(QAccessible::Text t) const
{
    // What the user sees: a password edit reads as its mask characters.
    if (t == QAccessible::Value)
        return Edit()->displayText();
    QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = Edit()->placeholderText();
    return text;
}

void TEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value)
        return QAccessibleWidget::setText(t, text);
    WriteText(text);
}

QAccessible::State TEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = Edit()->isReadOnly();
    // Any echo mode but Normal counts, including the one that shows nothing.
    s.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

bool TEditAccessible::AcceptsText(const QString&) const
{
    return !Edit()->isReadOnly() && Edit()->isEnabled();
}

// The common path of all writes; a refused text is dropped silently. QLineEdit::setText() replaces
// the whole content, so even a one-character insertion moves the caret to the end and clears the
// selection and undo history.
void TEditAccessible::WriteText(const QString& text)
{
    if (AcceptsText(text))
        Edit()->setText(text);
}

// The end offset is exclusive: "bcd" selected in "abcde" gives 1 and 4. Without a selection both
// are 0.
void TEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int TEditAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void TEditAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit has one selection.
    setSelection(0, startOffset, endOffset);
}

void TEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void TEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Qt wants a length, not an end: offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int TEditAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void TEditAccessible::setCursorPosition(int position)
{
    Edit()->setCursorPosition(position);
}

QString TEditAccessible::text(int startOffset, int endOffset) const
{
    // Reversed offsets such as 3 and 2 would give mid() a length of -1, which means the rest of
    // the string.
    if (startOffset > endOffset)
        return QString();
    return Edit()->displayText().mid(startOffset, endOffset - startOffset);
}

// Offset -2 stands for the caret in the bridges' requests.
QString TEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundaryType, startOffset, endOffset);
}

QString TEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                     boundaryType, startOffset, endOffset);
}

QString TEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset,
                                                  boundaryType, startOffset, endOffset);
}

// Counts the displayed text, the same string that the offsets of text() index.
int TEditAccessible::characterCount() const
{
    return int(Edit()->displayText().size());
}

QRect TEditAccessible::characterRect(int offset) const
{
    const QString shown = Edit()->displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // The edit tells only where its caret is drawn (centred on the caret's x,
    // scrolling included); the character's place is measured from there.
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(Edit()->font());
    // With the caret at position 3 drawn at x 40 and characters 8 wide, offset 1 lies at 40 + 8 -
    // 24 = 24.
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    const QRect rect(x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return QRect(Edit()->mapToGlobal(rect.topLeft()), rect.size());
}

// Takes a screen point and returns the nearest caret position, which can equal the text length.
int TEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void TEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The edit scrolls to its caret: the end first, so that the start shows too.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

QString TEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

// Edits a copy of the real text, not the displayed one, so that mask characters are never written
// back into a password. Deleting 1 to 3 from "World" writes "Wld".
void TEditAccessible::deleteText(int startOffset, int endOffset)
{
    WriteText(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void TEditAccessible::insertText(int offset, const QString& text)
{
    WriteText(Edit()->text().insert(offset, text));
}

// Done as one write, so AcceptsText() judges the final text and not a half-replaced one.
void TEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    WriteText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}
