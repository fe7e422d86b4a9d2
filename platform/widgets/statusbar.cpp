/*
 * Draws a bar of text panels, or one simple text, and a sizing grip in the corner. Panel setters
 * report a real change through Changed, and TStatusPanels::Update repaints the bar and announces
 * its new name; the bar's own text setters do the same directly. On paint, PanelRect works out
 * each panel's place from the widths before it, PaintPanel draws edge and text, and the grip comes
 * last, over the last panel.
 */
#include "statusbar.h"

#include "accessibleevents.h"
#include "canvas.h"
#include "registry.h"

#include <QPainter>

namespace {

constexpr int kDefaultHeight = 19;
// Panels start below the bar's top line and sit apart by the gap.
constexpr int kPanelTop = 2;
constexpr int kPanelGap = 2;
constexpr int kTextPadding = 2;
// Three ridges, four pixels apart, fill the grip's corner triangle.
constexpr int kGripRidges = 3;
// Three of the four pixels are drawn, and the fourth shows the background between ridges.
constexpr int kGripRidgeSpacing = 4;

// The pixels at distance d from the corner (right, bottom), as a 45-degree line.
void Diagonal(QPainter& p, int right, int bottom, int d, TColor color) {
    // With the corner at (99, 18) and d = 3, the line runs from (96, 18) to (99, 15).
    p.setPen(ToQColor(color));
    p.drawLine(QPoint(right - d, bottom), QPoint(right, bottom - d));
}

} // namespace

// ---- TStatusPanel -------------------------------------------------------------

void TStatusPanel::SetWidth(int value) {
    if (m_width == value)
        return;
    // A negative width is stored as given; PanelRect counts it as zero.
    m_width = value;
    Changed(false);
}

void TStatusPanel::SetText(const QString& value) {
    if (m_text == value)
        return;
    m_text = value;
    Changed(false);
}

void TStatusPanel::SetAlignment(Vcl::TAlignment value) {
    if (!IsEnumValue(value))
        return;
    if (m_alignment == value)
        return;
    m_alignment = value;
    Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
    if (!IsEnumValue(value))
        return;
    if (m_bevel == value)
        return;
    m_bevel = value;
    Changed(false);
}

// ---- TStatusPanels ------------------------------------------------------------

TStatusPanels::TStatusPanels(TStatusBar* statusBar)
    : TCollection(statusBar, ItemClass<TStatusPanel>())
    , m_statusBar(statusBar) {}

// The item is ignored and the whole bar repainted, since a new width moves the panels after it.
void TStatusPanels::Update(TCollectionItem*) {
    m_statusBar->update();
    NotifyNameChanged(m_statusBar);
}

// ---- TStatusBar ---------------------------------------------------------------

TStatusBar::TStatusBar(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_panels(new TStatusPanels(this)) {
    SetHeight(kDefaultHeight);
    SetAlign(Vcl::alBottom);
}

void TStatusBar::SetSimplePanel(bool value) {
    if (m_simplePanel == value)
        return;
    m_simplePanel = value;
    update();
    // The switch changes which text the bar shows, so its name changes with it.
    NotifyNameChanged(this);
}

void TStatusBar::SetSimpleText(const QString& value) {
    if (m_simpleText == value)
        return;
    m_simpleText = value;
    update();
    NotifyNameChanged(this);
}

void TStatusBar::SetSizeGrip(bool value) {
    if (m_sizeGrip == value)
        return;
    m_sizeGrip = value;
    update();
}

QRect TStatusBar::PanelRect(int index) const {
    const int count = m_panels->Count();
    if (index < 0 || index >= count)
        return QRect();
    int left = 0;
    // Widths 50, 80 and 50 in a bar 300 wide and 19 high put the panels at 0, 52 and 134. The last
    // takes the remaining 166 whatever its own width, and each is 17 high. If the earlier panels
    // already fill the bar, the last comes out empty and PaintPanel skips it.
    for (int i = 0; i < index; ++i)
        left += qMax(0, m_panels->Items(i)->Width()) + kPanelGap;
    const int right =
        index == count - 1 ? width() : left + qMax(0, m_panels->Items(index)->Width());
    return QRect(left, kPanelTop, qMax(0, right - left), qMax(0, height() - kPanelTop));
}

bool TStatusBar::ShowsSizeGrip() const {
    if (!m_sizeGrip)
        return false;
    const QWidget* top = window();
    // A bar that is its own window has no form to resize. Equal minimum and maximum sizes mean a
    // fixed window; if only one dimension is fixed, the sizes differ and the grip is shown.
    return top != this && top->minimumSize() != top->maximumSize();
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    FillRect(p, rect(), BaseColor());
    p.setFont(font());
    // Without panels the bar shows its simple text across its width.
    if (m_simplePanel || m_panels->Count() == 0) {
        const QRect all(0, kPanelTop, width(), qMax(0, height() - kPanelTop));
        PaintPanel(p, all, m_simpleText, Vcl::taLeftJustify, TStatusPanel::pbLowered);
    } else {
        for (int i = 0; i < m_panels->Count(); ++i) {
            const TStatusPanel* panel = m_panels->Items(i);
            PaintPanel(p, PanelRect(i), panel->Text(), panel->Alignment(), panel->Bevel());
        }
    }
    if (ShowsSizeGrip())
        PaintSizeGrip(p);
}

void TStatusBar::PaintPanel(QPainter& p, const QRect& rect, const QString& text,
                            Vcl::TAlignment alignment, TStatusPanel::TStatusPanelBevel bevel) {
    if (rect.isEmpty())
        return;
    // Without a bevel the text gets the whole rectangle; otherwise BF_ADJUST takes the edge off it
    // first.
    QRect inner = rect;
    if (bevel == TStatusPanel::pbLowered)
        inner = DrawEdge(p, rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    else if (bevel == TStatusPanel::pbRaised)
        inner = DrawEdge(p, rect, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    if (text.isEmpty())
        return;
    p.setPen(FontColorOnBackground());
    // An ampersand is drawn as it is, and text too long for the panel ends in an ellipsis.
    DrawText(p, text, inner.adjusted(kTextPadding, 0, -kTextPadding, 0),
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                 AlignmentFormat(alignment));
}

void TStatusBar::PaintSizeGrip(QPainter& p) {
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Each ridge is lit from the top left: a highlight line, then two shadow
    // lines nearer the corner.
    for (int ridge = 0; ridge < kGripRidges; ++ridge) {
        // The ridges cover distances 1 to 3, 5 to 7 and 9 to 11. Distances 0, 4 and 8 are left as
        // they are, so the corner pixel itself stays undrawn.
        const int d = ridge * kGripRidgeSpacing;
        Diagonal(p, right, bottom, d + 1, clBtnShadow);
        Diagonal(p, right, bottom, d + 2, clBtnShadow);
        Diagonal(p, right, bottom, d + 3, clBtnHighlight);
    }
}

ZKV_REGISTER_CLASS(TStatusBar)
