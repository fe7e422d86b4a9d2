/*
 * Implements the push button and its variant with a picture. Mouse and keys set the pressed look
 * through SetDown, while Return, Enter, Escape, accelerators and click notifications meet in the
 * virtual Click, which hands the modal result to the form before the base class handles the click.
 * Painting runs face, frame, content and focus rectangle; TBitBtn replaces the content step and
 * extends Click. Its picture comes from the stored glyph or, failing that, from small built-in
 * drawings chosen by Kind, which also sets caption, modal result and the default and cancel roles.
 */
#include "stdbuttons.h"

#include "classiclook.h"
#include "form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QtEndian>

namespace {

// A push button's focus rectangle lies this far inside its edge.
constexpr int kFocusInset = 4;

bool InsideWindowOf(const QWidget* a, const QWidget* b)
{
    return a && b && a->window() == b->window();
}

// What a description stores for a bitmap: the length of a bitmap file in four
// bytes (least significant first), then the file itself.
QImage DecodeStoredBitmap(const QByteArray& data)
{
    // Six bytes are the least that hold the length and the two letters tested below.
    if (data.size() < 6)
        return QImage();
    const quint32 length = qFromLittleEndian<quint32>(data.constData());
    // The length must match exactly: a 58-byte file is stored as 62 bytes, the first four saying
    // 58. Anything else gives a null image.
    if (qint64(length) != data.size() - 4 || data.at(4) != 'B' || data.at(5) != 'M')
        return QImage();
    return QImage::fromData(data.mid(4), "BMP");
}

// The kinds' own pictures, one character per pixel: '.' is transparent.
struct KindArt {
    // Every row must be as long as the first, whose length KindGlyph takes as the width. Null rows
    // mean the kind has no picture.
    const char* const* rows;
    int height;
};

const char* const kCheckArt[] = {
    "...........g", "..........gg", ".........ggg", "g.......ggg.", "gg.....ggg..",
    "ggg...ggg...", ".ggg.ggg....", "..ggggg.....", "...ggg......", "....g.......",
};
const char* const kCrossArt[] = {
    "rr......rr", "rrr....rrr", ".rrr..rrr.", "..rrrrrr..", "...rrrr...",
    "...rrrr...", "..rrrrrr..", ".rrr..rrr.", "rrr....rrr", "rr......rr",
};
const char* const kHelpArt[] = {
    "..bbbbb..", ".bb...bb.", ".bb...bb.", "......bb.", ".....bb..",
    "....bb...", "....bb...", ".........", "....bb...", "....bb...",
};
const char* const kDoorArt[] = {
    "kkkkkkkk", "kttttttk", "kttttttk", "kttttttk", "kttttttk", "ktttttyk",
    "kttttttk", "kttttttk", "kttttttk", "kttttttk", "kkkkkkkk",
};
const char* const kRetryArt[] = {
    "....ggggg..", "...g.....g.", "..g.......g", "..g.......g",
    "ggggg.....g", ".ggg.....g.", "..g.....g..", "....ggg....",
};
const char* const kIgnoreArt[] = {
    "......b...", "......bb..", "bbbbbbbbb.", "bbbbbbbbbb",
    "bbbbbbbbb.", "......bb..", "......b...",
};

KindArt ArtOf(TBitBtn::TBitBtnKind kind)
{
    switch (kind) {
    case TBitBtn::bkOK:
    case TBitBtn::bkYes:
    case TBitBtn::bkAll:
        return {kCheckArt, int(std::size(kCheckArt))};
    case TBitBtn::bkCancel:
    case TBitBtn::bkNo:
    case TBitBtn::bkAbort:
        return {kCrossArt, int(std::size(kCrossArt))};
    case TBitBtn::bkHelp:
        return {kHelpArt, int(std::size(kHelpArt))};
    case TBitBtn::bkClose:
        return {kDoorArt, int(std::size(kDoorArt))};
    case TBitBtn::bkRetry:
        return {kRetryArt, int(std::size(kRetryArt))};
    case TBitBtn::bkIgnore:
        return {kIgnoreArt, int(std::size(kIgnoreArt))};
    default:
        return {nullptr, 0};
    }
}

TColor ArtColor(char c)
{
    switch (c) {
    case 'g':
        return clGreen;
    case 'r':
        return clRed;
    case 'b':
        return clNavy;
    case 't':
        return clTeal;
    case 'y':
        return clYellow;
    default:
        return clBlack;
    }
}

QImage KindGlyph(TBitBtn::TBitBtnKind kind)
{
    const KindArt art = ArtOf(kind);
    if (!art.rows)
        return QImage();
    const int width = int(qstrlen(art.rows[0]));
    QImage image(width, art.height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the loop skips the '.' ones, so the fill is what
    // makes them transparent.
    image.fill(Qt::transparent);
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < width; ++x)
            if (art.rows[y][x] != '.')
                image.setPixelColor(x, y, ToQColor(ArtColor(art.rows[y][x])));
    return image;
}

struct KindDefaults {
    const char* caption;
    int modalResult;
};

KindDefaults DefaultsOf(TBitBtn::TBitBtnKind kind)
{
    switch (kind) {
    case TBitBtn::bkOK:
        return {"OK", TButton::mrOk};
    case TBitBtn::bkCancel:
        return {"Cancel", TButton::mrCancel};
    case TBitBtn::bkHelp:
        return {"&Help", TButton::mrNone};
    case TBitBtn::bkYes:
        return {"&Yes", TButton::mrYes};
    case TBitBtn::bkNo:
        return {"&No", TButton::mrNo};
    case TBitBtn::bkClose:
        return {"&Close", TButton::mrNone};
    case TBitBtn::bkAbort:
        return {"Abort", TButton::mrAbort};
    case TBitBtn::bkRetry:
        return {"&Retry", TButton::mrRetry};
    case TBitBtn::bkIgnore:
        return {"&Ignore", TButton::mrIgnore};
    case TBitBtn::bkAll:
        return {"&All", TButton::mrAll};
    default:
        return {"", TButton::mrNone};
    }
}

} // namespace

TButton::TButton(QWidget* parent)
    : TButtonControl(parent)
{
    setCheckable(false);
    SetBounds(Left(), Top(), 75, 25);
    SetTabStop(true);
}

TButton::~TButton()
{
    // Disconnected while this is still a TButton: Qt would drop the connection only in QObject's
    // destructor, and a focus change during the widget's own destruction could still reach the
    // lambda.
    WatchFocus(false);
}

void TButton::SetCancel(bool value)
{
    m_cancel = value;
    UpdateShortcuts();
}

void TButton::SetDefault(bool value)
{
    if (m_default == value)
        return;
    m_default = value;
    UpdateShortcuts();
    WatchFocus(value);
    update();
}

void TButton::SetWordWrap(bool value)
{
    m_wordWrap = value;
    update();
}

void TButton::SetImages(TCustomImageList* value)
{
    m_images = value;
    update();
}

void TButton::SetImageIndex(int value)
{
    m_imageIndex = value;
    update();
}

void TButton::SetImageAlignment(TImageAlignment value)
{
    if (!IsEnumValue(value))
        return;
    m_imageAlignment = value;
    update();
}

void TButton::SetStateImage(int state, int value)
{
    // The state is a direct index, in the order ShownImageIndex reads: 0 disabled, 1 under the
    // mouse, 2 pressed, 3 focused.
    m_stateImages[state] = value;
    update();
}

void TButton::SetStyle(TButtonStyle value)
{
    if (IsEnumValue(value))
        m_style = value;
}

int TButton::ShownImageIndex() const
{
    // A negative entry means the state has no picture of its own. The tests run by precedence, so
    // a pressed button under the mouse shows its pressed picture; if that is unset, the mouse one
    // is tried next, and ImageIndex comes last.
    const auto chosen = [this](int state) { return m_stateImages[state] >= 0; };
    if (!Enabled() && chosen(0))
        return m_stateImages[0];
    if (m_down && chosen(2))
        return m_stateImages[2];
    if (m_mouseInside && chosen(1))
        return m_stateImages[1];
    if (hasFocus() && chosen(3))
        return m_stateImages[3];
    return m_imageIndex;
}

void TButton::CMMouseEnter(TControl* source)
{
    TButtonControl::CMMouseEnter(source);
    m_mouseInside = true;
    update();
}

void TButton::CMMouseLeave(TControl* source)
{
    TButtonControl::CMMouseLeave(source);
    m_mouseInside = false;
    update();
}

void TButton::UpdateShortcuts()
{
    // An id of 0 stands for a shortcut not held, so repeated calls neither grab a key twice nor
    // release one that was never taken.
    const auto grab = [this](int& id, bool on, Qt::Key key) {
        if (on && id == 0)
            id = grabShortcut(QKeySequence(key), Qt::WindowShortcut);
        else if (!on && id != 0) {
            releaseShortcut(id);
            id = 0;
        }
    };
    // Qt tells the main Return key from the keypad's Enter, so the default button needs both.
    grab(m_returnShortcut, m_default, Qt::Key_Return);
    grab(m_enterShortcut, m_default, Qt::Key_Enter);
    grab(m_escapeShortcut, m_cancel, Qt::Key_Escape);
}

void TButton::WatchFocus(bool on)
{
    // Dropping the old connection first keeps at most one, however often this is called.
    QObject::disconnect(m_focusWatch);
    // Another button of the window taking the focus takes the default look.
    if (on)
        m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
}

bool TButton::ShowsDefault() const
{
    // A focused button has the default look whether or not it is Default. A Default button loses
    // it while another TButton of its window has the focus, but keeps it when the focus is in some
    // other kind of control or in another window.
    if (hasFocus())
        return true;
    if (!m_default)
        return false;
    const auto* focused = qobject_cast<const TButton*>(QApplication::focusWidget());
    return !(focused && focused != this && InsideWindowOf(focused, this));
}

void TButton::Click()
{
    // Writing the form's property or handling the click can run code that deletes the button, so
    // it is checked before it is used again.
    QPointer<QObject> alive(this);
    // The form takes the modal result where it has one to take.
    if (QWidget* form = window(); form && form != this) {
        const int index = form->metaObject()->indexOfProperty("ModalResult");
        // The result is written before the base class's Click, so whatever that runs already finds
        // it set, and a value it writes itself is the one that stays.
        if (index >= 0)
            form->metaObject()->property(index).write(form, m_modalResult);
    }
    if (alive)
        TButtonControl::Click();
}

bool TButton::CMDialogChar(QChar c)
{
    if (!IsAccel(c) || !CanFocus())
        return TButtonControl::CMDialogChar(c);
    Click();
    return true;
}

void TButton::CNCommand(int code)
{
    if (code == BN_CLICKED)
        Click();
}

QSize TButton::sizeHint() const
{
    const QSize given = DesignSize().isEmpty() ? QSize(75, 25) : DesignSize();
    const QRect caption = CalcTextRect(font(), text(), QRect(), DT_SINGLELINE);
    // The bevel, the focus rectangle and a little air on either side.
    return given.expandedTo(QSize(caption.width() + 2 * (kFocusInset + 4), caption.height() + 10));
}

void TButton::Paint(QPainter& painter)
{
    PaintFace(painter);
    // The frame returns the area inside its bevel, which the content is laid out in. The focus
    // rectangle comes last so that the content cannot cover it.
    const QRect face = PaintFrame(painter);
    painter.setFont(font());
    PaintContent(painter, face);
    if (hasFocus())
        PaintButtonFocus(painter);
}

void TButton::PaintFace(QPainter& painter)
{
    FillRect(painter, rect(), clBtnFace);
}

QRect TButton::PaintFrame(QPainter& painter)
{
    return ClassicLook::DrawBevel(painter, rect(),
                                  ClassicLook::PushButtonLook({ShowsDefault(), m_down}));
}

unsigned TButton::CaptionFormat() const
{
    // Vertical centring is requested for a single line only; PaintContent centres wrapped text
    // itself.
    return DT_CENTER | (m_wordWrap ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
}

// Draws the picture and returns the part of the face left for the caption, or the whole face when
// there is nothing to draw. With the face starting at x 2 and a picture 16 wide, iaLeft draws at 5
// and leaves the caption from 21 on. With iaCenter the caption is drawn over the picture.
QRect TButton::PaintImage(QPainter& painter, const QRect& face)
{
    const int index = ShownImageIndex();
    if (!m_images || index < 0 || index >= m_images->Count())
        return face;
    const QSize size(m_images->Width(), m_images->Height());
    // A few pixels from the edge it keeps to; the caption takes the rest.
    constexpr int kGap = 3;
    QPoint at(face.left() + (face.width() - size.width()) / 2,
              face.top() + (face.height() - size.height()) / 2);
    QRect rest = face;
    switch (m_imageAlignment) {
    case iaLeft:
        at.setX(face.left() + kGap);
        rest.setLeft(at.x() + size.width());
        break;
    case iaRight:
        at.setX(face.right() + 1 - kGap - size.width());
        rest.setRight(at.x() - 1);
        break;
    case iaTop:
        at.setY(face.top() + kGap);
        rest.setTop(at.y() + size.height());
        break;
    case iaBottom:
        at.setY(face.bottom() + 1 - kGap - size.height());
        rest.setBottom(at.y() - 1);
        break;
    case iaCenter:
        break;
    }
    // Only the picture moves here; the returned area stays unshifted because PaintContent adds the
    // press offset to the caption itself.
    at += PressOffset();
    // A picture of its own for the disabled state is drawn as it is.
    const bool plain = Enabled() || m_stateImages[0] >= 0;
    m_images->Draw(painter, at.x(), at.y(), index, plain);
    return rest;
}

void TButton::PaintContent(QPainter& painter, const QRect& whole)
{
    const QRect face = PaintImage(painter, whole);
    QRect r = face.translated(PressOffset());
    if (m_wordWrap) {
        // Word-wrapped lines are centred as a block.
        const QRect block = CalcTextRect(font(), text(), r, DT_WORDBREAK);
        // In an area 21 high, a block of 13 starts 4 pixels down.
        r.setTop(r.top() + (r.height() - block.height()) / 2);
    }
    if (Enabled()) {
        painter.setPen(ToQColor(Font()->Color()));
        DrawText(painter, text(), r, CaptionFormat());
    } else {
        ClassicLook::DrawDisabledText(painter, text(), r, CaptionFormat());
    }
}

void TButton::PaintButtonFocus(QPainter& painter)
{
    ClassicLook::DrawFocusRect(
        painter, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

void TButton::SetDown(bool value)
{
    if (m_down == value)
        return;
    m_down = value;
    update();
}

bool TButton::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        const int id = static_cast<QShortcutEvent*>(e)->shortcutId();
        // Shortcuts not grabbed have id 0, which must not match. A matching key is consumed even
        // when the button is hidden or disabled and does not click.
        if (id != 0 &&
            (id == m_returnShortcut || id == m_enterShortcut || id == m_escapeShortcut)) {
            if (isVisible() && isEnabled())
                Click();
            return true;
        }
    }
    // A focused button takes Return itself, before the default button's shortcut.
    if (e->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Accepting the override makes Qt send the key as an ordinary key press, so
            // keyPressEvent clicks this button.
            e->accept();
            return true;
        }
    }
    return TButtonControl::event(e);
}

void TButton::mousePressEvent(QMouseEvent* event)
{
    TButtonControl::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // Remembers that the press began here, so that dragging off the button raises it and
        // dragging back pushes it down again.
        m_mouseHeld = true;
        SetDown(true);
    }
}

void TButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mouseHeld)
        SetDown(rect().contains(event->position().toPoint()));
    event->accept();
}

void TButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The pressed state is cleared before the base class handles the release, and no member is
        // used after that call.
        m_mouseHeld = false;
        SetDown(false);
    }
    TButtonControl::mouseReleaseEvent(event);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Click();
        return;
    }
    // Space changes just the look here and is then passed to the base class. Repeats are ignored,
    // so a held key counts as one press.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        SetDown(true);
    TButtonControl::keyPressEvent(event);
}

void TButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        SetDown(false);
    TButtonControl::keyReleaseEvent(event);
}

void TButton::focusInEvent(QFocusEvent* event)
{
    TButtonControl::focusInEvent(event);
    update();
}

void TButton::focusOutEvent(QFocusEvent* event)
{
    // Losing the focus abandons a press in progress; with the flag cleared, later mouse moves
    // cannot push the button down again.
    m_mouseHeld = false;
    SetDown(false);
    TButtonControl::focusOutEvent(event);
    update();
}

TBitBtn::TBitBtn(QWidget* parent)
    : TButton(parent)
    , m_glyph(new TPicture(this))
{
    connect(m_glyph, &TPicture::Changed, this, [this] {
        // Decoding waits until the glyph is next needed, in GlyphCells, so several changes in a
        // row cost one decode.
        m_storedGlyphPending = true;
        update();
    });
}

void TBitBtn::SetGlyph(TPicture* value)
{
    // The contents are assigned and the button's own TPicture object stays, which keeps the
    // Changed connection working. Null leaves the glyph as it was.
    if (value)
        m_glyph->Assign(*value);
}

void TBitBtn::SetKind(TBitBtnKind value)
{
    if (!IsEnumValue(value))
        return;
    m_kind = value;
    // bkCustom leaves the other properties alone. Any other kind overwrites them: bkNo, for one,
    // clears Default, sets Cancel, and gives mrNo and the caption "&No".
    if (value != bkCustom) {
        const KindDefaults defaults = DefaultsOf(value);
        SetDefault(value == bkOK || value == bkYes);
        SetCancel(value == bkCancel || value == bkNo);
        SetModalResult(defaults.modalResult);
        // A description that names its own caption keeps it.
        if (!IsLoading() || Caption().isEmpty())
            SetCaption(QLatin1String(defaults.caption));
    }
    update();
}

void TBitBtn::SetLayout(TButtonLayout value)
{
    if (!IsEnumValue(value))
        return;
    m_layout = value;
    update();
}

void TBitBtn::SetMargin(int value)
{
    // -1 asks PaintContent to centre picture and caption; from 0 up it is the distance from the
    // edge the picture keeps to.
    m_margin = qBound(-1, value, 1000);
    update();
}

void TBitBtn::SetNumGlyphs(int value)
{
    // At least 1, since ShownGlyph divides by it.
    m_numGlyphs = qBound(1, value, 4);
    update();
}

void TBitBtn::SetSpacing(int value)
{
    m_spacing = qBound(-1, value, 1000);
    update();
}

QImage TBitBtn::GlyphCells() const
{
    // Refreshes the cached decode once after each change. The stored form is tried when the
    // picture itself is empty but may still hold raw data; a picture that did load is used
    // directly.
    if (m_storedGlyphPending) {
        m_storedGlyphPending = false;
        m_storedGlyph = m_glyph->Empty() ? DecodeStoredBitmap(m_glyph->Data()) : QImage();
    }
    if (!m_storedGlyph.isNull())
        return WithTransparentBottomLeft(m_storedGlyph);
    if (!m_glyph->Empty())
        return WithTransparentBottomLeft(m_glyph->Image());
    return QImage();
}

QImage TBitBtn::ShownGlyph() const
{
    const QImage cells = GlyphCells();
    // Without a glyph the kind's drawing is shown, the same one in every state; for bkCustom that
    // is a null image.
    if (cells.isNull())
        return KindGlyph(m_kind);
    // The cells lie side by side in equal widths: 64 pixels with NumGlyphs 4 gives cells of 16,
    // the disabled one starting at 16 and the clicked one at 32. An image narrower than its number
    // of cells shows no picture.
    const int cellWidth = cells.width() / m_numGlyphs;
    if (cellWidth <= 0)
        return QImage();
    // The second cell is the disabled picture, the third the clicked one.
    int cell = 0;
    if (!Enabled() && m_numGlyphs >= 2)
        cell = 1;
    else if (IsDown() && m_numGlyphs >= 3)
        cell = 2;
    return cells.copy(cell * cellWidth, 0, cellWidth, cells.height());
}

void TBitBtn::Click()
{
    QPointer<QObject> alive(this);
    TButton::Click();
    // The form closes after the click has been handled, and not at all if handling it deleted the
    // button.
    if (alive && m_kind == bkClose)
        if (auto* form = qobject_cast<TForm*>(window()))
            form->Close();
}

QSize TBitBtn::sizeHint() const
{
    const QSize glyph = ShownGlyph().size();
    return TButton::sizeHint() + QSize(glyph.isEmpty() ? 0 : glyph.width() + m_spacing, 0);
}

void TBitBtn::PaintContent(QPainter& painter, const QRect& face)
{
    const QImage glyph = ShownGlyph();
    const QString caption = text();
    if (glyph.isNull()) {
        // Without a picture the plain button's layout applies, including word wrap and the image
        // list.
        TButton::PaintContent(painter, face);
        return;
    }
    // Picture and caption are laid out in the whole button, as one block
    // centred along the layout's direction unless a margin places them.
    const QRect client = rect();
    const QSize textSize =
        caption.isEmpty() ? QSize() : CalcTextRect(font(), caption, QRect(), DT_SINGLELINE).size();
    // With no caption there is nothing to keep a gap from; a negative Spacing counts as none.
    const int spacing = caption.isEmpty() ? 0 : qMax(0, m_spacing);
    const bool across = m_layout == blGlyphLeft || m_layout == blGlyphRight;
    const int clientSize = across ? client.width() : client.height();
    const int total = across ? glyph.width() + spacing + textSize.width()
                             : glyph.height() + spacing + textSize.height();
    // In a client 75 wide, a glyph of 12, a spacing of 4 and text of 20 make 36, so the margin is
    // 20: with blGlyphLeft the glyph starts at 20 and the text at 36.
    const int margin = m_margin < 0 ? (clientSize - total + 1) / 2 : m_margin;
    // Both parts start centred on both axes; the switch then replaces the coordinate along the
    // layout's direction.
    QPoint glyphAt((client.width() - glyph.width() + 1) / 2,
                   (client.height() - glyph.height() + 1) / 2);
    QPoint textAt((client.width() - textSize.width() + 1) / 2,
                  (client.height() - textSize.height() + 1) / 2);
    switch (m_layout) {
    case blGlyphLeft:
        glyphAt.setX(margin);
        textAt.setX(margin + glyph.width() + spacing);
        break;
    case blGlyphRight:
        glyphAt.setX(client.width() - margin - glyph.width());
        textAt.setX(glyphAt.x() - spacing - textSize.width());
        break;
    case blGlyphTop:
        glyphAt.setY(margin);
        textAt.setY(margin + glyph.height() + spacing);
        break;
    case blGlyphBottom:
        glyphAt.setY(client.height() - margin - glyph.height());
        textAt.setY(glyphAt.y() - spacing - textSize.height());
        break;
    }
    painter.save();
    // The layout uses the whole button, so the clip keeps a large picture or long caption off the
    // frame. DT_NOCLIP lets text run past its own rectangle up to that limit, and the restore
    // lifts the clip before the focus rectangle is drawn.
    painter.setClipRect(face);
    DrawPicture(painter, glyphAt + PressOffset(), glyph);
    const QRect textRect(textAt + PressOffset(), textSize);
    const unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    if (Enabled()) {
        painter.setPen(ToQColor(Font()->Color()));
        DrawText(painter, caption, textRect, format);
    } else {
        ClassicLook::DrawDisabledText(painter, caption, textRect, format);
    }
    painter.restore();
}
