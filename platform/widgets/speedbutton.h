// A tool-bar style button that never takes the focus: a glyph and a caption on
// a raised face, or on nothing at all until the mouse comes over it (Flat). With
// a GroupIndex it stays down when clicked and raises the other buttons of its
// group on the same parent.
#pragma once

#include "control.h"
#include "picture.h"

#include <QImage>
#include <QWidget>

class QPainter;

/// A flat button with a glyph that does not take the focus.
class TSpeedButton : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    // GroupIndex comes before Down, so that a form can store a button that is down.
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(TPicture* Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(TButtonLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    enum TButtonLayout : int { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    Q_ENUM(TButtonLayout)
    // The order of the glyph's cells.
    enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
    Q_ENUM(TButtonState)

    explicit TSpeedButton(QWidget* parent = nullptr);

    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool value);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value);
    bool Down() const { return m_down; }
    void SetDown(bool value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    TPicture* Glyph() const { return m_glyph; }
    void SetGlyph(TPicture* value);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout value);
    int Margin() const { return m_margin; }
    void SetMargin(int value);
    int NumGlyphs() const
    {
        SettleGlyph();
        return m_numGlyphs;
    }
    void SetNumGlyphs(int value);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);

    // The state the button is drawn in.
    TButtonState State() const;
    bool MouseInControl() const { return m_mouseInControl; }
    // The left button holds a button that is not Down pushed, the pointer over
    // it: letting go now clicks it.
    bool Pressed() const { return m_dragging && m_state == bsDown; }

    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void CMEnabledChanged() override;

protected:
    virtual void Paint(QPainter& painter);
    // Draws the edge and face for the state and returns the rectangle inside.
    QRect PaintFrame(QPainter& painter, TButtonState state);
    void PaintGlyph(QPainter& painter, const QPoint& at, TButtonState state);
    void PaintCaption(QPainter& painter, const QRect& bounds, TButtonState state);
    QSize GlyphSize() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void GlyphChanged();
    // Decodes a glyph set since the last call and counts its cells.
    void SettleGlyph() const;
    // Raises the other buttons of the group when this one goes down, and gives
    // them this one's AllowAllUp.
    void UpdateExclusive();
    void ButtonPressed(TSpeedButton* sender);
    // Tells assistive technology that the button went down or came up.
    void DownChanged();

    QString m_caption;
    TPicture* m_glyph;
    // The glyph with its transparent colour applied, decoded when first drawn or
    // asked about, so that a button out of sight costs no decoding.
    mutable QImage m_glyphImage;
    mutable bool m_glyphPending = false;
    TButtonLayout m_layout = blGlyphLeft;
    TButtonState m_state = bsUp;
    int m_groupIndex = 0;
    int m_margin = -1;
    mutable int m_numGlyphs = 1;
    int m_spacing = 4;
    bool m_allowAllUp = false;
    bool m_down = false;
    bool m_flat = false;
    bool m_transparent = true;
    bool m_dragging = false;
    bool m_mouseInControl = false;
};
