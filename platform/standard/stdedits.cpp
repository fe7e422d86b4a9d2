/*
 * Draws one-line edits with a sunken edge of their own instead of Qt's frame, keeps a sibling
 * label aligned with its edit, and runs class library masks on top of Qt's input mask. Border
 * changes go through ApplyBorder, which reserves text margins that PaintEdge later fills. Label
 * placement has one routine, PlaceLabel, reached from moves, resizes, parent changes and the
 * label's own size changes. A mask is translated once when set, and the literal map built then is
 * what MaskedText uses to turn the displayed text back into the stored form.
 */
#include "stdedits.h"

#include "beep.h"
#include "canvas.h"
#include "classiclook.h"
#include "exceptions.h"
#include "font.h"
#include "formatsettings.h"

#include <QEvent>
#include <QPainter>

namespace {

// Decides both what QtLiteral must escape and which positions SetEditMask counts as literals, so
// the two stay in agreement only through this one set.
bool IsQtMaskCharacter(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!;\\[]{}").contains(c);
}

// A character that stands for itself in Qt's mask.
QString QtLiteral(QChar c)
{
    return IsQtMaskCharacter(c) ? QStringLiteral("\\") + c : QString(c);
}

// The mask part of a class library mask: up to the first ';' not escaped.
int MaskEnd(const QString& mask)
{
    // A backslash skips the character after it: for `00\;00;1` the result is 6, the second
    // semicolon. Without a separator the whole length is returned.
    for (int i = 0; i < mask.size(); ++i) {
        if (mask[i] == QLatin1Char('\\'))
            ++i;
        else if (mask[i] == QLatin1Char(';'))
            return i;
    }
    return int(mask.size());
}

} // namespace

TEdit::TEdit(QWidget* parent)
    : TCustomEdit(parent)
{
    ApplyBorder();
}

void TEdit::SetAlignment(Vcl::TAlignment value)
{
    if (!IsEnumValue(value))
        return;
    m_alignment = value;
    const Qt::Alignment horizontal = value == Vcl::taCenter         ? Qt::AlignHCenter
                                     : value == Vcl::taRightJustify ? Qt::AlignRight
                                                                    : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
}

void TEdit::SetBorderStyle(TBorderStyle value)
{
    if (!IsEnumValue(value))
        return;
    TCustomEdit::SetBorderStyle(value);
    ApplyBorder();
}

void TEdit::ApplyBorder()
{
    // Qt's frame is never drawn: the edge is ours, the text inside it.
    setFrame(false);
    // The margins equal the width of the rings PaintEdge draws; if the two differed, text would
    // run under the edge or leave a gap.
    const int edge = BorderStyle() == bsSingle ? ClassicLook::kClientEdge : 0;
    setTextMargins(edge, edge, edge, edge);
    update();
}

QRect TEdit::ClientRect() const
{
    const int edge = BorderStyle() == bsSingle ? ClassicLook::kClientEdge : 0;
    return rect().adjusted(edge, edge, -edge, -edge);
}

void TEdit::AdjustHeight()
{
    if (AutoSize() && BorderStyle() == bsSingle)
        SetHeight(TextHeight(*Font()) + 8);
}

void TEdit::Loaded()
{
    TCustomEdit::Loaded();
    AdjustHeight();
}

void TEdit::KeyPress(QChar& Key)
{
    TCustomEdit::KeyPress(Key);
    // The base class goes first, so this tests whatever it left in Key, and a null Key is already
    // refused. Control characters such as backspace are not printable and pass; a minus sign or
    // decimal point does not.
    if (m_numbersOnly && !Key.isNull() && Key.isPrint() && !Key.isDigit()) {
        Key = QChar();
        MessageBeep();
    }
}

void TEdit::CMFontChanged()
{
    TCustomEdit::CMFontChanged();
    // Skipped while loading, because Loaded sets the height once all properties are in.
    if (!IsLoading())
        AdjustHeight();
}

void TEdit::paintEvent(QPaintEvent* event)
{
    TCustomEdit::paintEvent(event);
    // The painter is made only after the base class has finished, since a widget takes one active
    // painter at a time, and the edge then lies on top of Qt's drawing.
    QPainter painter(this);
    PaintEdge(painter);
}

void TEdit::PaintEdge(QPainter& painter)
{
    if (BorderStyle() == bsSingle)
        DrawRings(painter, rect(), ClassicLook::ClientEdge());
}

TBoundLabel::TBoundLabel(TLabeledEdit* edit)
    : TCustomLabel(edit->parentWidget())
    , m_edit(edit)
{
    setObjectName(QStringLiteral("SubLabel"));
    SetOwner(edit);
    SetFocusControl(edit);
}

void TBoundLabel::AdjustBounds()
{
    TCustomLabel::AdjustBounds();
    // A caption or font change can resize the label, and above or to the left of the edit its
    // position depends on its own size.
    m_edit->PlaceLabel();
}

TLabeledEdit::TLabeledEdit(QWidget* parent)
    : TEdit(parent)
{
    m_label = new TBoundLabel(this);
    PlaceLabel();
}

TLabeledEdit::~TLabeledEdit()
{
    // The label lives in the parent, which may outlive the edit.
    delete m_label;
}

void TLabeledEdit::SetLabelPosition(TLabelPosition value)
{
    if (!IsEnumValue(value))
        return;
    m_labelPosition = value;
    PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int value)
{
    m_labelSpacing = qBound(0, value, 1000);
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel()
{
    // Null until the label's constructor has returned, and again once a dying parent has deleted
    // the label.
    if (!m_label)
        return;
    const int labelWidth = m_label->Width();
    const int labelHeight = m_label->Height();
    QPoint at;
    switch (m_labelPosition) {
    case lpAbove:
        // With the edit's top at 40, a label 13 high and a spacing of 3, the label's top is 24.
        at = QPoint(Left(), Top() - labelHeight - m_labelSpacing);
        break;
    case lpBelow:
        at = QPoint(Left(), Top() + Height() + m_labelSpacing);
        break;
    case lpLeft:
        // Centred on the edit's height: an edit 21 high and a label 13 high put the label 4 below
        // the edit's top.
        at = QPoint(Left() - labelWidth - m_labelSpacing, Top() + (Height() - labelHeight) / 2);
        break;
    case lpRight:
        at = QPoint(Left() + Width() + m_labelSpacing, Top() + (Height() - labelHeight) / 2);
        break;
    }
    // Setting bounds can lead back here through AdjustBounds; an unchanged position ends that
    // round.
    if (at != QPoint(m_label->Left(), m_label->Top()))
        m_label->SetBounds(at.x(), at.y(), labelWidth, labelHeight);
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height)
{
    TEdit::SetBounds(left, top, width, height);
    PlaceLabel();
}

void TLabeledEdit::Loaded()
{
    TEdit::Loaded();
    // Placed again after the base class, which may just have changed the edit's height.
    PlaceLabel();
}

bool TLabeledEdit::event(QEvent* e)
{
    // The base class handles the event first, so the parent and geometry read below are the new
    // ones.
    const bool result = TEdit::event(e);
    if (!m_label)
        return result;
    switch (e->type()) {
    case QEvent::ParentChange:
        if (m_label->parentWidget() != parentWidget())
            m_label->setParent(parentWidget());
        // Qt hides a widget when its parent changes, so visibility has to be restored after
        // setParent. Without a parent the label stays hidden rather than becoming a window of its
        // own.
        m_label->setVisible(parentWidget() && isVisibleTo(parentWidget()));
        PlaceLabel();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        PlaceLabel();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        m_label->SetVisible(Visible());
        break;
    default:
        break;
    }
    return result;
}

void TLabeledEdit::CMEnabledChanged()
{
    TEdit::CMEnabledChanged();
    if (m_label)
        m_label->SetEnabled(Enabled());
}

TMaskEdit::TMaskEdit(QWidget* parent)
    : TEdit(parent)
{
}

void TMaskEdit::SetEditMask(const QString& value)
{
    // Checked before any member is touched, so a refused mask leaves the old one working.
    if (value.size() > kMaxEditMaskLength)
        throw EInvalidOperation(
            QStringLiteral("Edit mask longer than %1 characters").arg(kMaxEditMaskLength));
    m_editMask = value;
    const QString qtMask = ToQtInputMask(value);
    setInputMask(qtMask);
    // The remainder starts with the semicolon, so field 0 is empty: `00/00;0;_` gives an empty
    // field, `0` and `_`. Only an exact `0` drops the literals; a missing field or any other value
    // keeps them.
    const QStringList fields = value.mid(MaskEnd(value)).split(QLatin1Char(';'));
    m_saveLiterals = !(fields.size() >= 2 && fields[1] == QLatin1String("0"));
    // Relies on ToQtInputMask ending each non-empty mask with a semicolon and the blank character.
    m_blank = qtMask.isEmpty() ? QChar(QLatin1Char('_')) : qtMask.back();
    m_literals.clear();
    // Builds one entry per displayed position: `99:99;_` gives false, false, true, false, false.
    // Case switches take up no position, and a backslash counts together with the character it
    // escapes. An escaped semicolon is skipped that way and does not end the loop.
    for (int i = 0; i < qtMask.size() && qtMask[i] != QLatin1Char(';'); ++i) {
        const QChar c = qtMask[i];
        if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('!'))
            continue;
        if (c == QLatin1Char('\\')) {
            ++i;
            m_literals.append(true);
            continue;
        }
        m_literals.append(!IsQtMaskCharacter(c));
    }
}

QString TMaskEdit::MaskedText() const
{
    if (inputMask().isEmpty())
        return Text();
    const QString shown = displayText();
    QString text;
    for (int i = 0; i < shown.size(); ++i) {
        const bool literal = i < m_literals.size() && m_literals[i];
        if (literal && !m_saveLiterals)
            continue;
        // For the mask `00:00;0`, a display of `12:3_` is returned as `123` plus a space; with
        // literals kept it is `12:3` plus a space. A literal equal to the blank character is left
        // as it is.
        text += !literal && shown[i] == m_blank ? QChar(QLatin1Char(' ')) : shown[i];
    }
    return text;
}

// Translates in a single pass, because the languages reuse each other's letters: `0` and `9` trade
// places, and `L` becomes `A` while `A` becomes `N`. With a slash as date separator, `!90/90;1;_`
// becomes `09/09;_`.
QString TMaskEdit::ToQtInputMask(const QString& editMask)
{
    const int end = MaskEnd(editMask);
    QString qt;
    for (int i = 0; i < end; ++i) {
        const QChar c = editMask[i];
        switch (c.unicode()) {
        case '0':
            qt += QLatin1Char('9');
            break;
        case '9':
            qt += QLatin1Char('0');
            break;
        case 'L':
            qt += QLatin1Char('A');
            break;
        case 'l':
            qt += QLatin1Char('a');
            break;
        case 'A':
            qt += QLatin1Char('N');
            break;
        case 'a':
            qt += QLatin1Char('n');
            break;
        case 'C':
            qt += QLatin1Char('X');
            break;
        case 'c':
            qt += QLatin1Char('x');
            break;
        case '#':
            qt += QLatin1Char('#');
            break;
        case '>':
            qt += QLatin1Char('>');
            break;
        case '<':
            // "<>" ends the case conversion.
            if (i + 1 < end && editMask[i + 1] == QLatin1Char('>')) {
                // Qt's `!` switches case conversion off, unlike the class library's `!` handled
                // below.
                qt += QLatin1Char('!');
                ++i;
            } else {
                qt += QLatin1Char('<');
            }
            break;
        case '!':
            // Trims leading blanks: nothing Qt's mask has to say.
            break;
        case '\\':
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < end)
                qt += QtLiteral(editMask[++i]);
            break;
        case ':':
            qt += QtLiteral(QLatin1Char(':'));
            break;
        case '/':
            // The separator is read now and fixed into Qt's mask; a later change of the settings
            // shows only after the mask is set again.
            qt += QtLiteral(FormatSettings().DateSeparator);
            break;
        case '_':
            qt += QLatin1Char(' ');
            break;
        default:
            // Letters that mean nothing in the class library's mask may mean something to Qt: `H`
            // goes out as `\H`, or Qt would expect a hexadecimal digit.
            qt += QtLiteral(c);
            break;
        }
    }
    // A mask with no characters, such as `!` or `;1;_`, must give an empty string, which turns
    // Qt's masking off.
    if (qt.isEmpty())
        return QString();
    // The blank character is the third field; the class library's default is '_'.
    const QStringList fields = editMask.mid(end).split(QLatin1Char(';'));
    QChar blank = QLatin1Char('_');
    if (fields.size() >= 3 && !fields[2].isEmpty())
        blank = fields[2][0];
    return qt + QLatin1Char(';') + blank;
}
