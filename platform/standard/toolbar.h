// The tool bar: a row of tool buttons showing images of the bar's image list,
// laid out left to right in the order of their design positions, wrapping
// onto further rows when the bar is Wrapable.
#pragma once

#include "control.h"
#include "imagelist.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QPainter;
class TToolBar;

class TToolButton : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_ACTION_PROPERTY
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(bool Checked READ Down WRITE SetDown STORED false)
    Q_PROPERTY(QObject* DropdownMenu READ DropdownMenu WRITE SetDropdownMenu)
    Q_PROPERTY(bool Grouped READ Grouped WRITE SetGrouped)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(QString ImageName READ ImageName WRITE SetImageName)
    Q_PROPERTY(bool Indeterminate READ Indeterminate WRITE SetIndeterminate)
    Q_PROPERTY(bool Marked READ Marked WRITE SetMarked)
    Q_PROPERTY(QObject* MenuItem READ MenuItem WRITE SetMenuItem)
    Q_PROPERTY(TToolButtonStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool Wrap READ Wrap WRITE SetWrap)

public:
    enum TToolButtonStyle : int {
        tbsButton,
        tbsCheck,
        tbsDropDown,
        tbsSeparator,
        tbsDivider,
        tbsTextButton
    };
    Q_ENUM(TToolButtonStyle)

    explicit TToolButton(QWidget* parent = nullptr);

    // A grouped check button may be clicked up, leaving none of its group down.
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool value) { m_allowAllUp = value; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    // A check button's state: pressed in. Setting it on a grouped button
    // raises the others of its group.
    bool Down() const { return m_down; }
    void SetDown(bool value);
    // The popup menu a drop-down button opens below itself.
    QObject* DropdownMenu() const { return m_dropdownMenu; }
    void SetDropdownMenu(QObject* value) { m_dropdownMenu = value; }
    // Check buttons side by side that are all Grouped act as radio buttons.
    bool Grouped() const { return m_grouped; }
    void SetGrouped(bool value) { m_grouped = value; }
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    // Stored: the name of the image in an image collection; the bar draws by
    // ImageIndex.
    QString ImageName() const { return m_imageName; }
    void SetImageName(const QString& value) { m_imageName = value; }
    bool Indeterminate() const { return m_indeterminate; }
    void SetIndeterminate(bool value);
    bool Marked() const { return m_marked; }
    void SetMarked(bool value);
    // Stored: the button's menu item is shown through DropdownMenu instead.
    QObject* MenuItem() const { return m_menuItem; }
    void SetMenuItem(QObject* value) { m_menuItem = value; }
    TToolButtonStyle Style() const { return m_style; }
    void SetStyle(TToolButtonStyle value);
    // The next button starts a new row.
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool value);

    TToolBar* ToolBar() const;
    bool IsSeparator() const { return m_style == tbsSeparator || m_style == tbsDivider; }
    // The size the bar gives the button.
    QSize ButtonSize() const;
    bool Hot() const { return m_hot; }

    void Click() override;
    void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    // The face and its edge for the state; returns what is inside the edge.
    QRect PaintFrame(QPainter& painter);
    void PaintImage(QPainter& painter, const QRect& inside);
    void PaintCaption(QPainter& painter, const QRect& inside);
    void PaintArrow(QPainter& painter);
    void PaintDivider(QPainter& painter);

private:
    void Changed();
    // Where a drop-down button's arrow part begins.
    int ArrowLeft() const;
    void DropDown();

    QString m_caption;
    QString m_imageName;
    QPointer<QObject> m_dropdownMenu;
    QPointer<QObject> m_menuItem;
    TToolButtonStyle m_style = tbsButton;
    int m_imageIndex = -1;
    bool m_allowAllUp = false;
    bool m_autoSize = false;
    bool m_down = false;
    bool m_grouped = false;
    bool m_indeterminate = false;
    bool m_marked = false;
    bool m_wrap = false;
    bool m_hot = false;
    bool m_pressed = false;
};

class TToolBar : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int ButtonHeight READ ButtonHeight WRITE SetButtonHeight)
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE SetButtonWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TCustomImageList* DisabledImages READ DisabledImages WRITE SetDisabledImages)
    Q_PROPERTY(TEdgeBorders EdgeBorders READ EdgeBorders WRITE SetEdgeBorders)
    Q_PROPERTY(TEdgeStyle EdgeInner READ EdgeInner WRITE SetEdgeInner)
    Q_PROPERTY(TEdgeStyle EdgeOuter READ EdgeOuter WRITE SetEdgeOuter)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(TCustomImageList* HotImages READ HotImages WRITE SetHotImages)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(int Indent READ Indent WRITE SetIndent)
    Q_PROPERTY(bool List READ List WRITE SetList)
    Q_PROPERTY(bool ShowCaptions READ ShowCaptions WRITE SetShowCaptions)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool Wrapable READ Wrapable WRITE SetWrapable)
    Q_PROPERTY(TTBDrawingStyle DrawingStyle READ DrawingStyle WRITE SetDrawingStyle)
    Q_PROPERTY(int GradientStartColor READ GradientStartColor WRITE SetGradientStartColor)
    Q_PROPERTY(int GradientEndColor READ GradientEndColor WRITE SetGradientEndColor)

public:
    enum TEdgeBorder { ebLeft = 0x1, ebTop = 0x2, ebRight = 0x4, ebBottom = 0x8 };
    Q_DECLARE_FLAGS(TEdgeBorders, TEdgeBorder)
    Q_FLAG(TEdgeBorders)
    enum TEdgeStyle : int { esNone, esRaised, esLowered };
    Q_ENUM(TEdgeStyle)
    enum TTBDrawingStyle : int { dsNormal, dsGradient };
    Q_ENUM(TTBDrawingStyle)

    explicit TToolBar(QWidget* parent = nullptr);
    ~TToolBar() override;

    // The bar's height follows its rows of buttons.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    int ButtonHeight() const { return m_buttonHeight; }
    void SetButtonHeight(int value);
    int ButtonWidth() const { return m_buttonWidth; }
    void SetButtonWidth(int value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value) { m_caption = value; }
    // Disabled buttons draw from here when set, else greyed from Images.
    TCustomImageList* DisabledImages() const { return m_disabledImages.Images(); }
    void SetDisabledImages(TCustomImageList* value);
    // The sides that get an edge, and the edge's two rings.
    TEdgeBorders EdgeBorders() const { return m_edgeBorders; }
    void SetEdgeBorders(TEdgeBorders value);
    TEdgeStyle EdgeInner() const { return m_edgeInner; }
    void SetEdgeInner(TEdgeStyle value);
    TEdgeStyle EdgeOuter() const { return m_edgeOuter; }
    void SetEdgeOuter(TEdgeStyle value);
    // Flat buttons show an edge only under the mouse or pressed.
    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    // A button under the mouse draws from here when set.
    TCustomImageList* HotImages() const { return m_hotImages.Images(); }
    void SetHotImages(TCustomImageList* value);
    TCustomImageList* Images() const { return m_images.Images(); }
    void SetImages(TCustomImageList* value);
    // Room before the first button of each row.
    int Indent() const { return m_indent; }
    void SetIndent(int value);
    // Captions beside the images instead of below them.
    bool List() const { return m_list; }
    void SetList(bool value);
    bool ShowCaptions() const { return m_showCaptions; }
    void SetShowCaptions(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool Wrapable() const { return m_wrapable; }
    void SetWrapable(bool value);
    // Stored: the classic bar is one colour.
    TTBDrawingStyle DrawingStyle() const { return m_drawingStyle; }
    void SetDrawingStyle(TTBDrawingStyle value);
    TColor GradientStartColor() const { return m_gradientStart; }
    void SetGradientStartColor(TColor value) { m_gradientStart = value; }
    TColor GradientEndColor() const { return m_gradientEnd; }
    void SetGradientEndColor(TColor value) { m_gradientEnd = value; }

    // The buttons in the bar's order.
    Q_INVOKABLE int ButtonCount() const;
    Q_INVOKABLE TToolButton* Buttons(int index) const;
    // Places the buttons again.
    void ArrangeButtons();

    QRect ClientRect() const override;
    void Loaded() override;
    void Notification(TComponent* component, Vcl::TOperation operation) override;

protected:
    void childEvent(QChildEvent* event) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    // The edges on the sides EdgeBorders names; returns what is inside them.
    QRect PaintEdges(QPainter& painter);

private:
    QList<TToolButton*> OrderedButtons() const;
    unsigned EdgeKind() const;
    QMargins EdgeMargins() const;
    void ImagesChanged();

    QList<QPointer<QObject>> m_order;
    TImageListBinding m_images;
    TImageListBinding m_hotImages;
    TImageListBinding m_disabledImages;
    QString m_caption;
    TEdgeBorders m_edgeBorders = TEdgeBorders(ebTop);
    TEdgeStyle m_edgeInner = esRaised;
    TEdgeStyle m_edgeOuter = esLowered;
    TTBDrawingStyle m_drawingStyle = dsNormal;
    TColor m_gradientStart = clWindow;
    TColor m_gradientEnd = clBtnFace;
    int m_buttonHeight = 22;
    int m_buttonWidth = 23;
    int m_indent = 0;
    bool m_autoSize = false;
    bool m_flat = true;
    bool m_list = false;
    bool m_showCaptions = false;
    bool m_transparent = false;
    bool m_wrapable = true;
    bool m_arranging = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TToolBar::TEdgeBorders)
