// The class library's push buttons: TButton, raised with a black ring while it
// is the default, clicked by Return when it is the default and by Escape when
// it cancels; and TBitBtn, the same with a picture beside its caption and
// kinds that come with a caption, a picture and a modal result of their own.
#pragma once

#include "buttoncontrol.h"
#include "imagelist.h"
#include "picture.h"

#include <QImage>
#include <QPointer>

/// A push button.
class TButton : public TButtonControl {
    Q_OBJECT
    ZKV_CLICK_EVENTS
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    ZKV_ACTION_PROPERTY
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(TImageAlignment ImageAlignment READ ImageAlignment WRITE SetImageAlignment)
    Q_PROPERTY(int DisabledImageIndex READ DisabledImageIndex WRITE SetDisabledImageIndex)
    Q_PROPERTY(int HotImageIndex READ HotImageIndex WRITE SetHotImageIndex)
    Q_PROPERTY(int PressedImageIndex READ PressedImageIndex WRITE SetPressedImageIndex)
    Q_PROPERTY(int SelectedImageIndex READ SelectedImageIndex WRITE SetSelectedImageIndex)
    Q_PROPERTY(TButtonStyle Style READ Style WRITE SetStyle)

public:
    enum TImageAlignment : int { iaLeft, iaRight, iaTop, iaBottom, iaCenter };
    Q_ENUM(TImageAlignment)
    enum TButtonStyle : int { bsPushButton, bsCommandLink, bsSplitButton };
    Q_ENUM(TButtonStyle)

    // The modal results the class library names; forms store them as numbers.
    enum : int {
        mrNone = 0,
        mrOk = 1,
        mrCancel = 2,
        mrAbort = 3,
        mrRetry = 4,
        mrIgnore = 5,
        mrYes = 6,
        mrNo = 7,
        mrAll = 8,
        mrNoToAll = 9,
        mrYesToAll = 10,
        mrClose = 11,
    };

    explicit TButton(QWidget* parent = nullptr);
    ~TButton() override;

    // Escape anywhere in the window clicks the button.
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool value);
    // Return anywhere in the window clicks the button, unless another button
    // has the focus (that one takes it); the button shows a black ring then.
    bool Default() const { return m_default; }
    void SetDefault(bool value);
    // Given to the form when the button is clicked, where the form has a
    // ModalResult to take it.
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int value) { m_modalResult = value; }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    // A picture of the image list beside the caption, where ImageAlignment says.
    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    TImageAlignment ImageAlignment() const { return m_imageAlignment; }
    void SetImageAlignment(TImageAlignment value);
    // The pictures shown instead of ImageIndex while the button is disabled,
    // under the mouse, pressed or focused; -1 keeps ImageIndex.
    int DisabledImageIndex() const { return m_stateImages[0]; }
    void SetDisabledImageIndex(int value) { SetStateImage(0, value); }
    int HotImageIndex() const { return m_stateImages[1]; }
    void SetHotImageIndex(int value) { SetStateImage(1, value); }
    int PressedImageIndex() const { return m_stateImages[2]; }
    void SetPressedImageIndex(int value) { SetStateImage(2, value); }
    int SelectedImageIndex() const { return m_stateImages[3]; }
    void SetSelectedImageIndex(int value) { SetStateImage(3, value); }
    // Stored: every style draws as a push button here.
    TButtonStyle Style() const { return m_style; }
    void SetStyle(TButtonStyle value);
    // The picture of the image list shown now.
    int ShownImageIndex() const;

    // Whether the button shows the default look now.
    bool ShowsDefault() const;
    // The mouse is over the button.
    bool MouseInside() const { return m_mouseInside; }
    // Pressed by the mouse over it, or by the space bar.
    bool IsDown() const { return m_down; }

    void Click() override;
    bool CMDialogChar(QChar c) override;
    void CNCommand(int code) override;
    QSize sizeHint() const override;

protected:
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void Paint(QPainter& painter) override;
    void PaintFace(QPainter& painter);
    // Draws the bevel and returns the face inside it.
    QRect PaintFrame(QPainter& painter);
    // The caption and, in a bitmap button, the picture, within the face.
    virtual void PaintContent(QPainter& painter, const QRect& face);
    void PaintButtonFocus(QPainter& painter);
    // Draws the image list's picture and returns the face left for the caption.
    QRect PaintImage(QPainter& painter, const QRect& face);
    unsigned CaptionFormat() const;
    QPoint PressOffset() const { return m_down ? QPoint(1, 1) : QPoint(); }

    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetDown(bool value);
    void SetStateImage(int state, int value);
    void UpdateShortcuts();
    void WatchFocus(bool on);

    bool m_cancel = false;
    bool m_default = false;
    int m_modalResult = mrNone;
    bool m_wordWrap = false;
    QPointer<TCustomImageList> m_images;
    int m_imageIndex = -1;
    TImageAlignment m_imageAlignment = iaLeft;
    int m_stateImages[4] = {-1, -1, -1, -1};
    TButtonStyle m_style = bsPushButton;
    bool m_mouseInside = false;
    bool m_down = false;
    bool m_mouseHeld = false;
    int m_returnShortcut = 0;
    int m_enterShortcut = 0;
    int m_escapeShortcut = 0;
    QMetaObject::Connection m_focusWatch;
};

/// A push button with a picture.
class TBitBtn : public TButton {
    Q_OBJECT
    Q_PROPERTY(TPicture* Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(TButtonLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)

public:
    enum TBitBtnKind : int {
        bkCustom,
        bkOK,
        bkCancel,
        bkHelp,
        bkYes,
        bkNo,
        bkClose,
        bkAbort,
        bkRetry,
        bkIgnore,
        bkAll
    };
    Q_ENUM(TBitBtnKind)
    enum TButtonLayout : int { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    Q_ENUM(TButtonLayout)

    explicit TBitBtn(QWidget* parent = nullptr);

    // The picture, its cells side by side (up, disabled, clicked, down); the
    // colour of its bottom-left pixel is transparent. Without one, a kind other
    // than bkCustom shows its own.
    TPicture* Glyph() const { return m_glyph; }
    void SetGlyph(TPicture* value);
    // A kind sets the caption (kept when a description gives its own), the
    // modal result, Default and Cancel; bkClose closes the form when clicked.
    TBitBtnKind Kind() const { return m_kind; }
    void SetKind(TBitBtnKind value);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout value);
    // Pixels from the edge to the picture; -1 centres picture and caption.
    int Margin() const { return m_margin; }
    void SetMargin(int value);
    // 1 to 4 cells.
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int value);
    // Pixels between picture and caption.
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);

    // The picture as shown in the given state: the cell of the glyph, or the
    // kind's own picture.
    QImage ShownGlyph() const;

    void Click() override;
    QSize sizeHint() const override;

protected:
    void PaintContent(QPainter& painter, const QRect& face) override;

private:
    QImage GlyphCells() const;

    TPicture* m_glyph;
    TBitBtnKind m_kind = bkCustom;
    TButtonLayout m_layout = blGlyphLeft;
    int m_margin = -1;
    int m_numGlyphs = 1;
    int m_spacing = 4;
    mutable QImage m_storedGlyph;
    mutable bool m_storedGlyphPending = false;
};
