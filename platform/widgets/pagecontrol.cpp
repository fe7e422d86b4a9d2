/*
 * Shows one of several sheets at a time below rows of tabs. Sheets join and leave through
 * InsertPage and RemovePage, whether the cause is SetPageControl, a new parent widget or
 * destruction. Tab geometry is not stored: Layout works it out afresh on request, and painting,
 * hit testing and DisplayRect all read it. A change that may move tabs ends in UpdateTabs, which
 * places the sheets again and repaints. User input goes through ChangeActivePage, which runs the
 * change handlers, while a direct SetActivePage runs neither of them.
 */
#include "pagecontrol.h"

#include "accessibleevents.h"
#include "canvas.h"
#include "exceptions.h"
#include "registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Tabs start this far in from the left and top, so that the selected tab,
// drawn this much larger on every side, stays inside the control; rows wrap
// this far before the right end for the same reason.
constexpr int kTabInset = 2;
constexpr int kSelectedGrowth = 2;
// Caption padding on each side of a tab, and a row's height above the text's.
constexpr int kTabPadding = 6;
constexpr int kRowExtra = 5;
// Between an image and the caption.
constexpr int kImageSpacing = 3;
// The sheet sits inside the page frame's two-pixel edge and a two-pixel margin.
constexpr int kPageInset = 4;

using Rows = QList<QList<int>>;

// Fills rows left to right; without multiLine everything stays in one row.
Rows WrapRows(const QList<int>& widths, int available, bool multiLine)
{
    // The rows hold indexes into widths. With 130 pixels available, three tabs of 60 become the
    // rows {0, 1} and {2}.
    Rows rows;
    QList<int> row;
    int used = 0;
    for (int i = 0; i < widths.size(); ++i) {
        // The check for an empty row gives a tab wider than the whole strip a row of its own,
        // without an empty row before it.
        if (multiLine && !row.isEmpty() && used + widths[i] > available) {
            rows << row;
            row.clear();
            used = 0;
        }
        row << i;
        used += widths[i];
    }
    if (!row.isEmpty())
        rows << row;
    return rows;
}

// Shares the pixels a row lacks out among its tabs, so that it spans `available`.
void Stretch(QList<int>& widths, int available)
{
    int total = 0;
    for (int w : std::as_const(widths))
        total += w;
    const int extra = available - total;
    const int n = int(widths.size());
    if (extra <= 0 || n == 0)
        return;
    // Taking differences of a running share loses no pixel to rounding: 10 spare pixels over three
    // tabs add 3, 3 and 4.
    for (int k = 0; k < n; ++k)
        widths[k] += extra * (k + 1) / n - extra * k / n;
}

// The pixel span from (x1, y1) to (x2, y2), both ends included.
void Line(QPainter& p, int x1, int y1, int x2, int y2, TColor color)
{
    // On a very small tab the ends can cross; then nothing is drawn.
    if (x2 >= x1 && y2 >= y1)
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), ToQColor(color));
}

// The dotted ring of the keyboard focus: every other pixel.
void DrawFocusRect(QPainter& p, const QRect& r)
{
    const QColor color = ToQColor(clWindowText);
    for (int x = r.left(); x <= r.right(); x += 2) {
        p.fillRect(x, r.top(), 1, 1, color);
        p.fillRect(x, r.bottom(), 1, 1, color);
    }
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        p.fillRect(r.left(), y, 1, 1, color);
        p.fillRect(r.right(), y, 1, 1, color);
    }
}

} // namespace

// ---- TTabSheet ------------------------------------------------------------------

TTabSheet::TTabSheet(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetParentColor(true);
    // A parent given at construction has to be handled here, because the event override does not
    // run before this class is constructed. Any parent other than a page control leaves the sheet
    // unattached.
    AttachTo(qobject_cast<TPageControl*>(parent));
}

TTabSheet::~TTabSheet()
{
    // A page control being destroyed clears this pointer first, so its sheets do not call back
    // into it.
    if (m_pageControl)
        m_pageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl)
{
    if (pageControl == m_pageControl)
        return;
    // The reparenting sends ParentChange, from which event() already attaches the sheet. The call
    // after it then finds nothing left to do.
    setParent(pageControl);
    AttachTo(pageControl);
}

void TTabSheet::AttachTo(TPageControl* pageControl)
{
    if (pageControl == m_pageControl)
        return;
    // Leaving the old control comes first, since RemovePage clears m_pageControl and InsertPage
    // sets it again.
    if (m_pageControl)
        m_pageControl->RemovePage(this);
    if (pageControl)
        pageControl->InsertPage(this);
}

void TTabSheet::SetCaption(const QString& value)
{
    if (m_caption == value)
        return;
    m_caption = value;
    if (m_pageControl)
        m_pageControl->UpdateTabs();
    NotifyNameChanged(this);
}

int TTabSheet::PageIndex() const
{
    // The cast only serves the search, as the list holds non-const pointers.
    return m_pageControl ? int(m_pageControl->m_pages.indexOf(const_cast<TTabSheet*>(this))) : -1;
}

void TTabSheet::SetPageIndex(int value)
{
    if (m_pageControl)
        m_pageControl->MovePage(this, value);
}

void TTabSheet::SetTabVisible(bool value)
{
    if (m_tabVisible == value)
        return;
    m_tabVisible = value;
    if (m_pageControl)
        m_pageControl->TabVisibilityChanged(this);
}

void TTabSheet::SetImageIndex(int value)
{
    if (m_imageIndex == value)
        return;
    m_imageIndex = value;
    if (m_pageControl)
        m_pageControl->UpdateTabs();
}

void TTabSheet::SetBounds(int left, int top, int width, int height)
{
    // An attached sheet ignores the bounds asked for and takes the page area of its control.
    if (m_pageControl)
        Place(m_pageControl->DisplayRect());
    else
        TControl::SetBounds(left, top, width, height);
}

void TTabSheet::Place(const QRect& r)
{
    // The qualified call bypasses the override above, which would otherwise call Place again
    // without end.
    TControl::SetBounds(r.x(), r.y(), r.width(), r.height());
}

bool TTabSheet::event(QEvent* e)
{
    // This event deletes the sheet, so nothing of it may be used once the base call returns.
    if (e->type() == QEvent::DeferredDelete)
        return TWidgetControl<QWidget>::event(e);
    const bool result = TWidgetControl<QWidget>::event(e);
    // Covers sheets moved with a plain setParent. A parent that is not a page control casts to
    // null, which detaches the sheet.
    if (e->type() == QEvent::ParentChange)
        AttachTo(qobject_cast<TPageControl*>(parentWidget()));
    return result;
}

void TTabSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    FillRect(p, rect(), BaseColor());
}

// ---- TPageControl: pages ----------------------------------------------------------

struct TPageControl::TabLayout {
    // Per page; an empty rect and row -1 for a page without a tab.
    QList<QRect> rects;
    // Rows are counted upwards from the page frame, with 0 for the row touching it.
    QList<int> rows;
    int rowCount = 0;
    // Where the page frame starts.
    int tabsBottom = 0;
};

TPageControl::TPageControl(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
    // A changed image list can alter both the width and the height of the tabs.
    m_imageChangeLink.SetOnChange([this](QObject*) { UpdateTabs(); });
}

TPageControl::~TPageControl()
{
    // The sheets go while this control can still hear of it, and without
    // choosing new active pages on the way.
    const QList<TTabSheet*> pages = m_pages;
    // With the pointer cleared, the sheet's destructor skips RemovePage.
    for (TTabSheet* page : pages)
        page->m_pageControl = nullptr;
    m_pages.clear();
    m_activePage = nullptr;
    // A deleted sheet leaves its parent's list of children, so the base destructor does not delete
    // it a second time.
    qDeleteAll(pages);
}

TTabSheet* TPageControl::Pages(int index) const
{
    if (index < 0 || index >= PageCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_pages[index];
}

void TPageControl::InsertPage(TTabSheet* page)
{
    m_pages.append(page);
    // Must be set before SetActivePage, which refuses a page that belongs to another control.
    page->m_pageControl = this;
    // The first page with a visible tab becomes active by itself; a later one stays hidden until
    // chosen.
    if (!m_activePage && page->TabVisible())
        SetActivePage(page);
    else
        page->hide();
    UpdateTabs();
}

void TPageControl::RemovePage(TTabSheet* page)
{
    const int index = int(m_pages.indexOf(page));
    if (index < 0)
        return;
    TTabSheet* next = nullptr;
    // The successor is looked up while the page is still in the list, because the search starts
    // from its position. With A, B and C, removing the active C selects A. Getting the page itself
    // back means that no other page has a tab.
    if (page == m_activePage) {
        next = FindNextPage(page, true, true);
        if (next == page)
            next = nullptr;
    }
    m_pages.removeAt(index);
    page->m_pageControl = nullptr;
    if (page == m_activePage) {
        // Cleared first so that SetActivePage does not hide or announce the departing sheet, which
        // may already be in its destructor.
        m_activePage = nullptr;
        SetActivePage(next);
    }
    UpdateTabs();
}

void TPageControl::MovePage(TTabSheet* page, int index)
{
    const int from = int(m_pages.indexOf(page));
    if (from < 0 || index < 0 || index >= PageCount() || index == from)
        return;
    // The active page is kept as a pointer, so it stays the same page while its index may change.
    m_pages.move(from, index);
    UpdateTabs();
}

void TPageControl::TabVisibilityChanged(TTabSheet* page)
{
    // The page has already lost its tab here, so the search passes over it and gives null when no
    // tab is left.
    if (!page->TabVisible() && page == m_activePage) {
        TTabSheet* next = FindNextPage(page, true, true);
        SetActivePage(next == page ? nullptr : next);
    } else if (page->TabVisible() && !m_activePage) {
        // With no active page, the first tab to appear brings its page up.
        SetActivePage(page);
    }
    UpdateTabs();
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if ((page && page->m_pageControl != this) || page == m_activePage)
        return;
    TTabSheet* old = m_activePage;
    // Has to be read before the old sheet is hidden, since Qt takes the focus away from widgets
    // that get hidden.
    const bool focusWasOnOldPage = old && old->isAncestorOf(QApplication::focusWidget());
    m_activePage = page;
    if (page) {
        // The new sheet is placed and shown before the old one is hidden, so the page area is not
        // left bare in between.
        page->Place(DisplayRect());
        page->show();
    }
    if (old)
        old->hide();
    // Keeps the focus on this control, where the arrow keys go on switching tabs.
    if (focusWasOnOldPage)
        setFocus(Qt::OtherFocusReason);
    // Layout puts the active tab's row next to the page, so a new choice can reorder the rows as
    // well as move the highlight.
    update();
    if (old)
        NotifySelectionChanged(old);
    if (page)
        NotifySelectionChanged(page);
}

int TPageControl::ActivePageIndex() const
{
    return m_activePage ? int(m_pages.indexOf(m_activePage)) : -1;
}

void TPageControl::SetActivePageIndex(int value)
{
    // An index out of range leaves no page active, where Pages would throw.
    SetActivePage(value >= 0 && value < PageCount() ? m_pages[value] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward,
                                      bool checkTabVisible) const
{
    const int count = PageCount();
    if (count == 0)
        return nullptr;
    int i = int(m_pages.indexOf(current));
    // For a page not in the list, null included, the start is chosen so that the first step lands
    // on the first page going forward and on the last going back.
    if (i < 0)
        i = goForward ? count - 1 : 0;
    // After count steps the search is back at the starting page, so a lone page finds itself.
    for (int n = 0; n < count; ++n) {
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        if (!checkTabVisible || m_pages[i]->TabVisible())
            return m_pages[i];
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible)
{
    ChangeActivePage(FindNextPage(m_activePage, goForward, checkTabVisible));
}

// The neighbouring tab in page order, without wrapping round.
TTabSheet* TPageControl::NeighbourTab(int step) const
{
    // Without an active page the index is -1: a step of 1 starts at the first page, while a step
    // of -1 ends at once.
    for (int i = ActivePageIndex() + step; i >= 0 && i < PageCount(); i += step)
        if (m_pages[i]->TabVisible())
            return m_pages[i];
    return nullptr;
}

void TPageControl::ChangeActivePage(TTabSheet* page)
{
    // CanChange is tested last, so its handler hears only of a move to a different page.
    if (!page || page == m_activePage || !CanChange())
        return;
    // The page is switched before Change runs, so the handler already sees the new active page.
    SetActivePage(page);
    Change();
}

bool TPageControl::CanChange()
{
    if (m_onChanging)
        m_onChanging(this);
    return true;
}

void TPageControl::Change()
{
    if (m_onChange)
        m_onChange(this);
}

// ---- TPageControl: properties -------------------------------------------------------

void TPageControl::SetMultiLine(bool value)
{
    if (m_multiLine == value)
        return;
    m_multiLine = value;
    UpdateTabs();
}

// A tab beyond any screen only makes the sums of tab sizes overflow.
constexpr int kMaxTabSize = 10000;

void TPageControl::SetTabHeight(int value)
{
    // A value of 0, which negative ones become, lets Layout derive the height from the font and
    // the images.
    value = qBound(0, value, kMaxTabSize);
    if (m_tabHeight == value)
        return;
    m_tabHeight = value;
    UpdateTabs();
}

void TPageControl::SetTabWidth(int value)
{
    // At 0 each tab is as wide as its own caption and image need.
    value = qBound(0, value, kMaxTabSize);
    if (m_tabWidth == value)
        return;
    m_tabWidth = value;
    UpdateTabs();
}

void TPageControl::SetImages(TCustomImageList* value)
{
    if (m_images == value)
        return;
    if (m_images) {
        // The change link belongs to this control, so it must leave the old list before it joins
        // the new one.
        m_images->UnRegisterChanges(&m_imageChangeLink);
        RemoveFreeNotification(m_images);
    }
    m_images = value;
    if (m_images) {
        m_images->RegisterChanges(&m_imageChangeLink);
        FreeNotification(m_images);
    }
    UpdateTabs();
}

void TPageControl::Notification(TComponent* component, Vcl::TOperation operation)
{
    TControl::Notification(component, operation);
    // The pointer is dropped before the tabs are laid out again, because Layout reads the height
    // of the list.
    if (operation == Vcl::opRemove && m_images && component == static_cast<TComponent*>(m_images)) {
        m_images = nullptr;
        UpdateTabs();
    }
}

void TPageControl::Loaded()
{
    TControl::Loaded();
    // Does the layout that UpdateTabs skipped while the properties were being read.
    UpdateTabs();
}

void TPageControl::CMFontChanged()
{
    TControl::CMFontChanged();
    UpdateTabs();
}

void TPageControl::UpdateTabs()
{
    // Each page's caption and image would lay the tabs out again: a control
    // being read does it once, when it is loaded.
    if (IsLoading())
        return;
    // Worked out once for all pages, as each call runs a full Layout. Hidden sheets are placed too
    // and so have the right size when they are shown.
    const QRect display = DisplayRect();
    for (TTabSheet* page : std::as_const(m_pages))
        page->Place(display);
    update();
}

// ---- TPageControl: geometry -----------------------------------------------------------

bool TPageControl::ShowsImage(const TTabSheet* page) const
{
    return m_images && page->ImageIndex() >= 0 && page->ImageIndex() < m_images->Count();
}

int TPageControl::TabContentWidth(const TTabSheet* page) const
{
    // Layout sizes a fitted tab from this width and PaintCaption centres by it, so both must use
    // the same sum. A 40-pixel caption with a 16-pixel image gives 59, and its tab is 71 wide with
    // the padding.
    int width = CalcTextRect(font(), page->Caption(), QRect(), DT_SINGLELINE).width();
    if (ShowsImage(page))
        width += m_images->Width() + kImageSpacing;
    return width;
}

TPageControl::TabLayout TPageControl::Layout() const
{
    TabLayout layout;
    // Both lists are indexed by page, so a page without a tab keeps the empty rect and row -1.
    layout.rects.fill(QRect(), PageCount());
    layout.rows.fill(-1, PageCount());

    // The rows from WrapRows index this list and widths, not m_pages; tabs leads back to the page.
    QList<int> tabs; // the pages that have a tab
    QList<int> widths;
    for (int i = 0; i < PageCount(); ++i) {
        if (!m_pages[i]->TabVisible())
            continue;
        tabs << i;
        widths << (m_tabWidth > 0 ? m_tabWidth : TabContentWidth(m_pages[i]) + 2 * kTabPadding);
    }
    const int available = width() - 2 * kTabInset;
    const Rows rows = WrapRows(widths, available, m_multiLine);
    const int imageHeight = m_images ? m_images->Height() : 0;
    const int rowHeight =
        m_tabHeight > 0 ? m_tabHeight : qMax(TextHeight(font()), imageHeight) + kRowExtra;
    layout.rowCount = int(rows.size());
    // Room for one row is kept even without tabs. Two rows of 18 pixels put the frame at 38.
    layout.tabsBottom = kTabInset + qMax(1, layout.rowCount) * rowHeight;

    // The row of the selected tab lies next to the page; those after it follow
    // upwards, wrapping round, so the rows keep their order.
    int selectedRow = 0;
    for (int r = 0; r < layout.rowCount; ++r)
        for (int k : rows[r])
            if (m_pages[tabs[k]] == m_activePage)
                selectedRow = r;

    for (int r = 0; r < layout.rowCount; ++r) {
        // Adding rowCount keeps the remainder from going negative. With three rows and row 1
        // selected, row 1 is shown at 0, row 2 at 1 and row 0 at 2.
        const int shown = (r - selectedRow + layout.rowCount) % layout.rowCount;
        const int top = layout.tabsBottom - (shown + 1) * rowHeight;
        QList<int> rowWidths;
        for (int k : rows[r])
            rowWidths << widths[k];
        // Several rows are stretched so that their ends line up; a single row keeps its natural
        // widths.
        if (layout.rowCount > 1)
            Stretch(rowWidths, available);
        int x = kTabInset;
        for (int j = 0; j < rows[r].size(); ++j) {
            const int page = tabs[rows[r][j]];
            layout.rects[page] = QRect(x, top, rowWidths[j], rowHeight);
            layout.rows[page] = shown;
            x += rowWidths[j];
        }
    }
    return layout;
}

int TPageControl::RowCount() const
{
    return Layout().rowCount;
}

int TPageControl::RowOfTab(int pageIndex) const
{
    const TabLayout layout = Layout();
    return pageIndex >= 0 && pageIndex < PageCount() ? layout.rows[pageIndex] : -1;
}

QRect TPageControl::TabRect(int pageIndex) const
{
    const TabLayout layout = Layout();
    return pageIndex >= 0 && pageIndex < PageCount() ? layout.rects[pageIndex] : QRect();
}

QRect TPageControl::DisplayRect() const
{
    // A control too small for its frame gets an empty area instead of a negative size. At the
    // initial width of 289 the sheet is 281 wide.
    const int top = Layout().tabsBottom + kPageInset;
    return QRect(kPageInset, top, qMax(0, width() - 2 * kPageInset),
                 qMax(0, height() - top - kPageInset));
}

TTabSheet* TPageControl::PageAt(const QPoint& pos) const
{
    const TabLayout layout = Layout();
    // The selected tab is drawn over its neighbours, so it answers first.
    const int active = ActivePageIndex();
    // The hit area grows as PaintTab draws it, except downwards, where the page frame begins. An
    // active page without a tab must not have its empty rect enlarged into something that can be
    // hit.
    if (active >= 0 && !layout.rects[active].isEmpty() &&
        layout.rects[active]
            .adjusted(-kSelectedGrowth, -kSelectedGrowth, kSelectedGrowth, 0)
            .contains(pos))
        return m_activePage;
    for (int i = 0; i < PageCount(); ++i)
        if (layout.rects[i].contains(pos))
            return m_pages[i];
    return nullptr;
}

// ---- TPageControl: events --------------------------------------------------------------

void TPageControl::resizeEvent(QResizeEvent* event)
{
    TWidgetControl<QWidget>::resizeEvent(event);
    // A new width can change how the tabs wrap, and with it the top of the page area.
    UpdateTabs();
}

void TPageControl::mousePressEvent(QMouseEvent* event)
{
    // A press outside the tabs gives null, which ChangeActivePage ignores.
    if (event->button() == Qt::LeftButton)
        ChangeActivePage(PageAt(event->position().toPoint()));
    TWidgetControl<QWidget>::mousePressEvent(event);
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ControlModifier) {
        // Ctrl+Tab works from anywhere on the pages: a focused child passes it on.
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            // Qt usually reports Shift+Tab as Backtab; either form goes backwards.
            SelectNextPage(event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
            return;
        }
    } else if (hasFocus()) {
        // Arrows count only while this control itself has the focus, so one that a child left
        // unhandled does not switch pages.
        int step = 0;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            break;
        }
        if (step) {
            // The key is used up even at the last tab, where there is no neighbour to go to.
            ChangeActivePage(NeighbourTab(step));
            return;
        }
    }
    TWidgetControl<QWidget>::keyPressEvent(event);
}

// ---- TPageControl: painting -------------------------------------------------------------

void TPageControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    FillRect(p, rect(), BaseColor());
    const TabLayout layout = Layout();
    PaintPageFrame(p, layout);
    p.setFont(font());
    // The active tab is painted last, because it overlaps its neighbours and the frame painted
    // before them.
    for (int i = 0; i < PageCount(); ++i)
        if (m_pages[i] != m_activePage && !layout.rects[i].isEmpty())
            PaintTab(p, m_pages[i], layout.rects[i], false);
    const int active = ActivePageIndex();
    if (active >= 0 && !layout.rects[active].isEmpty())
        PaintTab(p, m_activePage, layout.rects[active], true);
}

void TPageControl::PaintPageFrame(QPainter& p, const TabLayout& layout)
{
    DrawEdge(p, QRect(0, layout.tabsBottom, width(), height() - layout.tabsBottom), EDGE_RAISED,
             BF_RECT);
}

// A classic tab: highlight on the left and top with cut corners, dark shadow
// and shadow on the right, open at the bottom. The selected tab grows over its
// neighbours and down over the frame's top edge, so it joins the page.
void TPageControl::PaintTab(QPainter& p, const TTabSheet* page, const QRect& rect, bool selected)
{
    const QRect r = selected ? rect.adjusted(-kSelectedGrowth, -kSelectedGrowth, kSelectedGrowth,
                                             kSelectedGrowth)
                             : rect;
    // The right and bottom of a QRect are its last pixels inside, which suits Line with its
    // inclusive ends.
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    // A tab ends one pixel above the frame, so the selected one, grown by 2, wipes out the frame's
    // two-pixel top edge beneath it.
    FillRect(p, QRect(QPoint(l + 1, t + 1), QPoint(rt - 1, b)), BaseColor());
    Line(p, l, t + 2, l, b, clBtnHighlight);
    Line(p, l + 1, t + 1, l + 1, t + 1, clBtnHighlight);
    Line(p, l + 2, t, rt - 2, t, clBtnHighlight);
    Line(p, rt - 1, t + 1, rt - 1, t + 1, cl3DDkShadow);
    Line(p, rt, t + 2, rt, b, cl3DDkShadow);
    Line(p, rt - 1, t + 2, rt - 1, b, clBtnShadow);
    // The caption gets the ungrown rect, so selecting a tab lifts its text by one pixel without
    // shifting it sideways.
    PaintCaption(p, page, rect, selected);
}

void TPageControl::PaintCaption(QPainter& p, const TTabSheet* page, const QRect& rect,
                                bool selected)
{
    // The selected tab shows more of itself above the frame; its caption rises with it.
    const QRect content = selected ? rect.translated(0, -1) : rect;
    // With a fixed tab width the content may be wider than the tab, and x then lies left of it: 70
    // pixels in a tab of 50 start at -10.
    int x = content.left() + (content.width() - TabContentWidth(page)) / 2;
    if (ShowsImage(page)) {
        m_images->Draw(p, x, content.top() + (content.height() - m_images->Height()) / 2,
                       page->ImageIndex(), isEnabled());
        x += m_images->Width() + kImageSpacing;
    }
    const int textWidth = CalcTextRect(font(), page->Caption(), QRect(), DT_SINGLELINE).width();
    // The intersection holds the text inside the tab, so a caption without an image that is too
    // long starts at the tab's left edge.
    const QRect textRect = QRect(x, content.top(), textWidth, content.height()) & content;
    const unsigned format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    if (isEnabled()) {
        p.setPen(FontColorOnBackground());
        DrawText(p, page->Caption(), textRect, format);
    } else {
        // The light copy goes first, one pixel down and right, so that the dark copy over it looks
        // engraved.
        p.setPen(ToQColor(clBtnHighlight));
        DrawText(p, page->Caption(), textRect.translated(1, 1), format);
        p.setPen(ToQColor(clBtnShadow));
        DrawText(p, page->Caption(), textRect, format);
    }
    if (selected && hasFocus())
        DrawFocusRect(p, content.adjusted(kTabPadding / 2, 2, -kTabPadding / 2, -1));
}

ZKV_REGISTER_CLASS(TTabSheet)
ZKV_REGISTER_CLASS(TPageControl)
