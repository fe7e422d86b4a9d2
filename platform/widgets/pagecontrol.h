// The page control: a stack of tab sheets with a row of classic tabs, or with
// MultiLine several rows, above a raised page frame. Its tabs are drawn here
// rather than by QTabBar, which cannot wrap them into rows.
#pragma once

#include "control.h"
#include "imagelist.h"

#include <QList>
#include <QWidget>

class TPageControl;

// One page: a plain container that its page control sizes to the display area.
// Created with a page control as parent it becomes that control's last page.
class TTabSheet : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex STORED false)
    Q_PROPERTY(bool TabVisible READ TabVisible WRITE SetTabVisible)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)

public:
    explicit TTabSheet(QWidget* parent = nullptr);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return m_pageControl; }
    // Reparents the sheet onto the page control (nullptr: takes it off).
    void SetPageControl(TPageControl* pageControl);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    // The position among the pages; setting it moves the page. -1 off a control.
    int PageIndex() const;
    void SetPageIndex(int value);
    bool TabVisible() const { return m_tabVisible; }
    void SetTabVisible(bool value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);

    // On a page control the sheet always fills the display area.
    void SetBounds(int left, int top, int width, int height) override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TPageControl;
    // Follows the Qt parent: leaves the old page control, joins the new one.
    void AttachTo(TPageControl* pageControl);
    void Place(const QRect& r);

    TPageControl* m_pageControl = nullptr;
    QString m_caption;
    bool m_tabVisible = true;
    int m_imageIndex = 0;
};

class TPageControl : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    Q_PROPERTY(TTabSheet* ActivePage READ ActivePage WRITE SetActivePage)
    Q_PROPERTY(int ActivePageIndex READ ActivePageIndex WRITE SetActivePageIndex STORED false)
    Q_PROPERTY(int PageCount READ PageCount)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)
    Q_PROPERTY(int TabHeight READ TabHeight WRITE SetTabHeight)
    Q_PROPERTY(int TabWidth READ TabWidth WRITE SetTabWidth)
    Q_PROPERTY(TTabStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnChanging READ OnChanging WRITE SetOnChanging DESIGNABLE false)

public:
    // Only tsTabs is drawn; the other styles are kept for the description.
    enum TTabStyle : int { tsTabs, tsButtons, tsFlatButtons };
    Q_ENUM(TTabStyle)

    explicit TPageControl(QWidget* parent = nullptr);
    ~TPageControl() override;

    TTabSheet* ActivePage() const { return m_activePage; }
    // Shows the page without OnChanging / OnChange, as a program's choice; a
    // sheet of another control is ignored.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    // Out of range: no page.
    void SetActivePageIndex(int value);
    int PageCount() const { return int(m_pages.size()); }
    // Throws EListError "List index out of bounds (index)".
    TTabSheet* Pages(int index) const;
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool value);
    // 0: from the font (and the images).
    int TabHeight() const { return m_tabHeight; }
    void SetTabHeight(int value);
    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int value);
    TTabStyle Style() const { return m_style; }
    void SetStyle(TTabStyle value)
    {
        if (IsEnumValue(value))
            m_style = value;
    }
    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* value);
    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }
    TNotifyEvent OnChanging() const { return m_onChanging; }
    void SetOnChanging(const TNotifyEvent& handler) { m_onChanging = handler; }

    // The page after (or before) current, wrapping round; nullptr when none qualifies.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    // Selects the next page as the user would, with OnChanging and OnChange.
    void SelectNextPage(bool goForward, bool checkTabVisible = true);
    // Selects a page as a click on its tab does, with OnChanging and OnChange.
    void SelectPage(TTabSheet* page) { ChangeActivePage(page); }

    // Geometry, for painting, hit tests and tests. Rows count from the one next
    // to the page (0) upwards; a page without a tab has row -1 and an empty rect.
    int RowCount() const;
    int RowOfTab(int pageIndex) const;
    QRect TabRect(int pageIndex) const;
    // Where the active sheet goes.
    QRect DisplayRect() const;

    void Loaded() override;
    void Notification(TComponent* component, Vcl::TOperation operation) override;
    void CMFontChanged() override;

protected:
    // OnChanging, before a user's choice of page takes effect.
    virtual bool CanChange();
    // OnChange, after it.
    virtual void Change();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl+Tab is the page control's own key.
    bool WantsTab() const override { return true; }

private:
    friend class TTabSheet;
    struct TabLayout;
    TabLayout Layout() const;
    int TabContentWidth(const TTabSheet* page) const;
    bool ShowsImage(const TTabSheet* page) const;

    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void TabVisibilityChanged(TTabSheet* page);
    // Recomputes the rows after a change of tabs or size: places the sheets and repaints.
    void UpdateTabs();
    // A page picked by the user: OnChanging, the switch, OnChange.
    void ChangeActivePage(TTabSheet* page);
    TTabSheet* PageAt(const QPoint& pos) const;
    TTabSheet* NeighbourTab(int step) const;

    void PaintPageFrame(QPainter& p, const TabLayout& layout);
    void PaintTab(QPainter& p, const TTabSheet* page, const QRect& rect, bool selected);
    void PaintCaption(QPainter& p, const TTabSheet* page, const QRect& rect, bool selected);

    QList<TTabSheet*> m_pages;
    TTabSheet* m_activePage = nullptr;
    bool m_multiLine = false;
    int m_tabHeight = 0;
    int m_tabWidth = 0;
    TTabStyle m_style = tsTabs;
    TCustomImageList* m_images = nullptr;
    TChangeLink m_imageChangeLink;
    TNotifyEvent m_onChange;
    TNotifyEvent m_onChanging;
};
