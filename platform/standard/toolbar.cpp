/*
 * Draws tool buttons and lays them out in rows on a bar. A button setter that can affect the
 * layout goes through Changed to the bar's ArrangeButtons, which asks each visible button for its
 * ButtonSize and moves it. Painting runs the other way: a button keeps no copy of the bar's flat
 * look, image lists or caption settings but reads them from its parent while it paints, so the bar
 * must repaint its buttons when one of these changes. The bar's order of buttons is kept apart
 * from Qt's child list, grows as children arrive and is sorted by position in Loaded.
 */
#include "toolbar.h"

#include "canvas.h"

#include <QChildEvent>
#include <QPainter>
#include <algorithm>

namespace {

// A drop-down button's arrow part, right of its face.
constexpr int kArrowWidth = 14;
// The width a separator or divider takes unless its Width says otherwise.
constexpr int kSeparatorWidth = 8;

// The edge a flat button shows under the mouse and pressed, and the edges of
// a raised button: one ring for flat, two for raised.
FrameLook ButtonLook(bool flat, bool down, bool hot)
{
    if (flat) {
        // Down is tested before hot, so a pressed button keeps its sunken edge while the mouse is
        // over it.
        if (down)
            return {FrameRing::MakeEdge(BDR_SUNKENOUTER)};
        if (hot)
            return {FrameRing::MakeEdge(BDR_RAISEDINNER)};
        return {};
    }
    return {FrameRing::MakeEdge(down ? EDGE_SUNKEN : EDGE_RAISED)};
}

} // namespace

// ---- TToolButton -----------------------------------------------------------

TToolButton::TToolButton(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetClickEvents(true);
    SetParentColor(true);
    // The same 23 by 22 that a bar starts with as its ButtonWidth and ButtonHeight.
    SetBounds(0, 0, 23, 22);
}

TToolBar* TToolButton::ToolBar() const
{
    // Null when the parent is missing or is not a tool bar, so callers check the result before
    // using it.
    return qobject_cast<TToolBar*>(parentWidget());
}

void TToolButton::SetAutoSize(bool value)
{
    m_autoSize = value;
    Changed();
}

void TToolButton::SetCaption(const QString& value)
{
    if (m_caption == value)
        return;
    m_caption = value;
    Changed();
}

void TToolButton::SetDown(bool value)
{
    if (m_down == value)
        return;
    m_down = value;
    // Raising the others calls SetDown(false) on them, which skips this loop, so the calls go no
    // deeper than one level. The group is every Grouped tbsCheck button directly on the bar,
    // wherever it stands in the order.
    if (value && m_grouped && ToolBar())
        for (TToolButton* other : ToolBar()->findChildren<TToolButton*>(Qt::FindDirectChildrenOnly))
            if (other != this && other->m_grouped && other->m_style == tbsCheck)
                other->SetDown(false);
    update();
}

void TToolButton::SetImageIndex(int value)
{
    if (m_imageIndex == value)
        return;
    m_imageIndex = value;
    update();
}

void TToolButton::SetIndeterminate(bool value)
{
    m_indeterminate = value;
    update();
}

void TToolButton::SetMarked(bool value)
{
    m_marked = value;
    update();
}

void TToolButton::SetStyle(TToolButtonStyle value)
{
    if (!IsEnumValue(value) || m_style == value)
        return;
    // The style decides the width as well as the look: tbsDropDown adds the arrow part. A repaint
    // alone would leave the neighbours in the wrong place.
    m_style = value;
    Changed();
}

void TToolButton::SetWrap(bool value)
{
    m_wrap = value;
    Changed();
}

void TToolButton::Changed()
{
    update();
    // While the button is loading the bar is left alone; its own Loaded places all the buttons in
    // one go.
    if (TToolBar* bar = ToolBar(); bar && !IsLoading())
        bar->ArrangeButtons();
}

QSize TToolButton::ButtonSize() const
{
    const TToolBar* bar = ToolBar();
    const int height = bar ? bar->ButtonHeight() : Height();
    // A separator keeps its own Width, where other buttons take the bar's; only its height comes
    // from the bar.
    if (IsSeparator())
        return {Width() > 0 ? Width() : kSeparatorWidth, height};
    int width = bar ? bar->ButtonWidth() : Width();
    // With the bar's default ButtonWidth of 23 a drop-down button becomes 23 + 14 = 37 wide.
    if (m_style == tbsDropDown)
        width += kArrowWidth;
    return {width, height};
}

int TToolButton::ArrowLeft() const
{
    // For a 37 wide drop-down button this is 23, so X from 23 on belongs to the arrow. Other
    // styles return the full width, which no point inside the button reaches, so MouseDown needs
    // no test of the style.
    return m_style == tbsDropDown ? width() - kArrowWidth : width();
}

void TToolButton::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    if (Button == Vcl::mbLeft && Enabled() && !IsSeparator()) {
        // A press on the arrow opens the menu and leaves m_pressed false, so the face does not
        // sink.
        if (X >= ArrowLeft()) {
            DropDown();
        } else {
            m_pressed = true;
            update();
        }
    }
    TControl::MouseDown(Button, Shift, X, Y);
}

void TToolButton::MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    if (m_pressed) {
        m_pressed = false;
        update();
    }
    TControl::MouseUp(Button, Shift, X, Y);
}

void TToolButton::Click()
{
    if (IsSeparator() || !Enabled())
        return;
    // The state changes before TControl::Click runs, so a click handler already reads the new
    // Down. A grouped button that is down stays down when clicked unless AllowAllUp is set, which
    // keeps one of the group pressed.
    if (m_style == tbsCheck) {
        if (!m_down)
            SetDown(true);
        else if (!m_grouped || m_allowAllUp)
            SetDown(false);
    }
    TControl::Click();
    // A plain button with a menu opens it on a click only when no OnClick handler is set;
    // otherwise the handler has the click to itself.
    if (m_style == tbsButton && m_dropdownMenu && !OnClick())
        DropDown();
}

void TToolButton::DropDown()
{
    // The menu is held as a plain QObject and called by name, so an object without a
    // Popup(int,int) known to the meta-object system is ignored. The QPointer also reads null once
    // the menu is destroyed.
    if (!m_dropdownMenu || m_dropdownMenu->metaObject()->indexOfMethod("Popup(int,int)") < 0)
        return;
    // The button's lower left corner in screen coordinates, so the menu hangs below it.
    const QPoint at = mapToGlobal(QPoint(0, height()));
    QMetaObject::invokeMethod(m_dropdownMenu, "Popup", Qt::DirectConnection, Q_ARG(int, at.x()),
                              Q_ARG(int, at.y()));
}

bool TToolButton::event(QEvent* e)
{
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        // Hot is tracked for a disabled button too; the painting code combines it with Enabled.
        m_hot = e->type() == QEvent::Enter;
        update();
    }
    return TWidgetControl<QWidget>::event(e);
}

void TToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (IsSeparator()) {
        PaintDivider(painter);
        return;
    }
    // The frame comes first: it fills the face of a checked button, which would cover the picture
    // and caption, and it yields the rectangle they are placed in.
    const QRect inside = PaintFrame(painter);
    PaintImage(painter, inside);
    PaintCaption(painter, inside);
    PaintArrow(painter);
}

QRect TToolButton::PaintFrame(QPainter& painter)
{
    const TToolBar* bar = ToolBar();
    const bool flat = !bar || bar->Flat();
    const bool down = m_down || m_pressed;
    const QRect face(0, 0, ArrowLeft(), height());
    // A checked button that is not pressed shows the dithered face of the
    // class library as a lighter face.
    if (m_down && !m_pressed)
        FillRect(painter, face, clBtnHighlight);
    const QRect inside = DrawRings(painter, face, ButtonLook(flat, down, m_hot && Enabled()));
    // The arrow part has its own edge and is passed false for down, so it stays raised or flat
    // while the face beside it is pressed.
    if (m_style == tbsDropDown)
        DrawRings(painter, QRect(ArrowLeft(), 0, kArrowWidth, height()),
                  ButtonLook(flat, false, m_hot && Enabled()));
    return inside;
}

void TToolButton::PaintImage(QPainter& painter, const QRect& inside)
{
    const TToolBar* bar = ToolBar();
    if (!bar || m_imageIndex < 0)
        return;
    const TCustomImageList* images = bar->Images();
    // The hot list needs an enabled button and the disabled list a disabled one, so at most one of
    // them replaces Images.
    if (m_hot && Enabled() && bar->HotImages())
        images = bar->HotImages();
    if (!Enabled() && bar->DisabledImages())
        images = bar->DisabledImages();
    if (!images)
        return;
    const bool withCaption = bar->ShowCaptions() && !m_caption.isEmpty();
    // Centred unless a caption needs the room: a 16 wide picture in an inside 21 wide starting at
    // 1 goes to 1 + (21 - 16) / 2 = 3.
    int x = inside.left() + (inside.width() - images->Width()) / 2;
    int y = inside.top() + (inside.height() - images->Height()) / 2;
    if (withCaption && bar->List())
        x = inside.left() + 2;
    else if (withCaption)
        y = inside.top() + 2;
    // Pressed in, the picture moves a pixel down and right with the face.
    if (m_pressed || m_down)
        x += 1, y += 1;
    // A picture from DisabledImages is drawn as if enabled, since it already has its disabled
    // look; one from Images is drawn as disabled.
    images->Draw(painter, x, y, m_imageIndex, Enabled() || bar->DisabledImages());
}

void TToolButton::PaintCaption(QPainter& painter, const QRect& inside)
{
    const TToolBar* bar = ToolBar();
    if (!bar || !bar->ShowCaptions() || m_caption.isEmpty())
        return;
    const TCustomImageList* images = bar->Images();
    QRect r = inside;
    // The room is taken from the size of Images even when the button has no ImageIndex, so
    // captions line up across the bar. Beside a 16 wide picture, which starts 2 in, the text
    // begins 20 in, leaving a gap of 2.
    if (images && bar->List())
        r.setLeft(r.left() + images->Width() + 4);
    else if (images)
        r.setTop(r.top() + images->Height() + 2);
    painter.setFont(font());
    painter.setPen(ToQColor(Enabled() ? Font()->Color() : clGrayText));
    DrawText(painter, m_caption, r,
             DT_SINGLELINE | DT_END_ELLIPSIS | (bar->List() ? DT_VCENTER : DT_CENTER));
}

void TToolButton::PaintArrow(QPainter& painter)
{
    if (m_style != tbsDropDown)
        return;
    // A small triangle pointing down, in the middle of the arrow part.
    const int cx = ArrowLeft() + kArrowWidth / 2;
    const int cy = height() / 2 - 1;
    // The rows are 5, 3 and 1 pixels wide, each starting one pixel further right. In a button of
    // 37 by 22 they start at x 28, 29 and 30, on y 10, 11 and 12.
    for (int row = 0; row < 3; ++row)
        FillRect(painter, QRect(cx - 2 + row, cy + row, 5 - 2 * row, 1), clBtnText);
}

void TToolButton::PaintDivider(QPainter& painter)
{
    const TToolBar* bar = ToolBar();
    // A divider shows its line on any bar, a separator only on a flat one; elsewhere it is just a
    // gap.
    if (m_style != tbsDivider && !(bar && bar->Flat()))
        return;
    // An etched line down the middle.
    const int x = width() / 2 - 1;
    DrawEdge(painter, QRect(x, 0, 2, height()), EDGE_ETCHED, BF_LEFT);
}

// ---- TToolBar --------------------------------------------------------------

TToolBar::TToolBar(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_images(this, [this] { ImagesChanged(); })
    , m_hotImages(this, [this] { ImagesChanged(); })
    , m_disabledImages(this, [this] { ImagesChanged(); })
{
    SetBounds(0, 0, 150, 29);
    SetAlign(Vcl::alTop);
}

TToolBar::~TToolBar()
{
    // Called in the destructor's body, while m_order and the image bindings still exist; members
    // are destroyed only after it.
    DestroyComponents();
}

void TToolBar::SetAutoSize(bool value)
{
    m_autoSize = value;
    ArrangeButtons();
}

void TToolBar::SetButtonHeight(int value)
{
    m_buttonHeight = qBound(1, value, 1000);
    ArrangeButtons();
}

void TToolBar::SetButtonWidth(int value)
{
    m_buttonWidth = qBound(1, value, 1000);
    ArrangeButtons();
}

void TToolBar::SetDisabledImages(TCustomImageList* value)
{
    m_disabledImages.SetImages(value);
    ImagesChanged();
}

void TToolBar::SetEdgeBorders(TEdgeBorders value)
{
    m_edgeBorders = value;
    ArrangeButtons();
    update();
}

void TToolBar::SetEdgeInner(TEdgeStyle value)
{
    if (!IsEnumValue(value))
        return;
    m_edgeInner = value;
    ArrangeButtons();
    update();
}

void TToolBar::SetEdgeOuter(TEdgeStyle value)
{
    if (!IsEnumValue(value))
        return;
    m_edgeOuter = value;
    ArrangeButtons();
    update();
}

void TToolBar::SetFlat(bool value)
{
    m_flat = value;
    // Each button is a widget that paints its own frame, so updating the bar alone would leave the
    // old edges showing.
    ImagesChanged();
}

void TToolBar::SetHotImages(TCustomImageList* value)
{
    m_hotImages.SetImages(value);
    ImagesChanged();
}

void TToolBar::SetImages(TCustomImageList* value)
{
    m_images.SetImages(value);
    ImagesChanged();
}

void TToolBar::SetIndent(int value)
{
    m_indent = qBound(0, value, 10000);
    ArrangeButtons();
}

void TToolBar::SetList(bool value)
{
    m_list = value;
    ImagesChanged();
}

void TToolBar::SetShowCaptions(bool value)
{
    m_showCaptions = value;
    ImagesChanged();
}

void TToolBar::SetTransparent(bool value)
{
    m_transparent = value;
    update();
}

void TToolBar::SetWrapable(bool value)
{
    m_wrapable = value;
    ArrangeButtons();
}

void TToolBar::SetDrawingStyle(TTBDrawingStyle value)
{
    if (IsEnumValue(value))
        m_drawingStyle = value;
}

void TToolBar::ImagesChanged()
{
    // Repaints without placing again, which is enough because ButtonSize depends on neither the
    // images nor the captions.
    for (TToolButton* button : OrderedButtons())
        button->update();
    update();
}

void TToolBar::Notification(TComponent* component, Vcl::TOperation operation)
{
    TComponent::Notification(component, operation);
    if (m_images.Forgets(component, operation) || m_hotImages.Forgets(component, operation) ||
        m_disabledImages.Forgets(component, operation))
        ImagesChanged();
}

unsigned TToolBar::EdgeKind() const
{
    // Each ring adds at most one bit and esNone adds none. The defaults, raised inside and lowered
    // outside, combine into the pair that EDGE_ETCHED stands for.
    unsigned edge = 0;
    if (m_edgeInner == esRaised)
        edge |= BDR_RAISEDINNER;
    else if (m_edgeInner == esLowered)
        edge |= BDR_SUNKENINNER;
    if (m_edgeOuter == esRaised)
        edge |= BDR_RAISEDOUTER;
    else if (m_edgeOuter == esLowered)
        edge |= BDR_SUNKENOUTER;
    return edge;
}

QMargins TToolBar::EdgeMargins() const
{
    const unsigned edge = EdgeKind();
    // Counts the rings present, 0 to 2, and gives that thickness to the sides in EdgeBorders. By
    // default only the top has an edge, so the margins are 0, 2, 0, 0.
    const int rings = ((edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) ? 1 : 0) +
                      ((edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) ? 1 : 0);
    return {m_edgeBorders.testFlag(ebLeft) ? rings : 0, m_edgeBorders.testFlag(ebTop) ? rings : 0,
            m_edgeBorders.testFlag(ebRight) ? rings : 0,
            m_edgeBorders.testFlag(ebBottom) ? rings : 0};
}

QRect TToolBar::ClientRect() const
{
    return rect().marginsRemoved(EdgeMargins());
}

void TToolBar::childEvent(QChildEvent* event)
{
    // A new button goes after the others; the object is not yet a button
    // when it arrives, so the list is sorted out when the buttons are placed.
    if (event->added() && event->child()->isWidgetType())
        m_order.append(event->child());
    TWidgetControl<QWidget>::childEvent(event);
}

QList<TToolButton*> TToolBar::OrderedButtons() const
{
    // Entries are not taken out of m_order when a child leaves, so they are filtered here: a
    // destroyed child reads null and fails the cast, other widgets fail it too, and a button moved
    // to another parent fails the parent test.
    QList<TToolButton*> buttons;
    for (const QPointer<QObject>& child : m_order)
        if (auto* button = qobject_cast<TToolButton*>(child.data());
            button && button->parentWidget() == this)
            buttons.append(button);
    return buttons;
}

int TToolBar::ButtonCount() const
{
    return int(OrderedButtons().size());
}

TToolButton* TToolBar::Buttons(int index) const
{
    // QList::value gives null for an index out of range.
    return OrderedButtons().value(index);
}

void TToolBar::Loaded()
{
    TWidgetControl<QWidget>::Loaded();
    // A description gives the buttons' places: they keep that order.
    m_order.removeAll(nullptr);
    // Sorts by y first and then x, so a button at (0, 22) follows one at (46, 0); equal places
    // keep their order of arrival. Null entries must be gone by now because the comparison
    // dereferences both sides.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [](const QPointer<QObject>& a, const QPointer<QObject>& b) {
                         const auto* wa = qobject_cast<QWidget*>(a.data());
                         const auto* wb = qobject_cast<QWidget*>(b.data());
                         return std::make_pair(wa->y(), wa->x()) < std::make_pair(wb->y(), wb->x());
                     });
    // Must follow the sort, since placing the buttons overwrites the positions the sort reads.
    ArrangeButtons();
}

void TToolBar::ArrangeButtons()
{
    // Resizing the bar below can send a Resize event, which calls this method again; m_arranging
    // stops that inner call.
    if (m_arranging || IsLoading())
        return;
    m_arranging = true;
    const int width = ClientWidth();
    int x = m_indent;
    int y = 0;
    bool wrapNext = false;
    for (TToolButton* button : OrderedButtons()) {
        if (!button->Visible())
            continue;
        const QSize size = button->ButtonSize();
        // Only a row that already holds a button can be ended, so one wider than the bar stays on
        // its row instead of leaving an empty one above. With a width of 150, no indent and 23
        // wide buttons, six end at 138; the seventh would reach 161 and goes to (0, 22). Wrap on
        // the previous visible button breaks the row even when Wrapable is off.
        if (x > m_indent && (wrapNext || (m_wrapable && x + size.width() > width))) {
            x = m_indent;
            y += m_buttonHeight;
        }
        button->SetBounds(x, y, size.width(), size.height());
        x += size.width();
        wrapNext = button->Wrap();
    }
    // Here y is the top of the last row, so two rows of 22 give 22 + 22 = 44. A bar with no
    // visible buttons keeps the height of one row.
    if (m_autoSize)
        SetClientHeight(y + m_buttonHeight);
    m_arranging = false;
}

bool TToolBar::event(QEvent* e)
{
    const bool result = TWidgetControl<QWidget>::event(e);
    // The width affects the layout only through wrapping, so a bar that is not Wrapable skips the
    // work.
    if (e->type() == QEvent::Resize && m_wrapable)
        ArrangeButtons();
    return result;
}

void TToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_transparent)
        FillRect(painter, rect(), BaseColor());
    // The edges come after the fill, which covers the whole widget; a transparent bar still gets
    // its edges.
    PaintEdges(painter);
}

QRect TToolBar::PaintEdges(QPainter& painter)
{
    unsigned sides = 0;
    if (m_edgeBorders.testFlag(ebLeft))
        sides |= BF_LEFT;
    if (m_edgeBorders.testFlag(ebTop))
        sides |= BF_TOP;
    if (m_edgeBorders.testFlag(ebRight))
        sides |= BF_RIGHT;
    if (m_edgeBorders.testFlag(ebBottom))
        sides |= BF_BOTTOM;
    // With no side chosen or both rings esNone there is nothing to draw, and the whole bar counts
    // as inside.
    if (!sides || !EdgeKind())
        return rect();
    return DrawRings(painter, rect(), {FrameRing::MakeEdge(EdgeKind(), sides)});
}
