// Static text: a caption drawn straight onto the parent's surface, sized to
// fit its text, with an accelerator that moves the focus to a companion control.
#pragma once

#include "control.h"

#include <QPointer>
#include <QWidget>

class QPainter;

class TCustomLabel : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
    Q_PROPERTY(Vcl::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    explicit TCustomLabel(QWidget* parent = nullptr);

    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    QWidget* FocusControl() const { return m_focusControl; }
    void SetFocusControl(QWidget* value);
    Vcl::TTextLayout Layout() const { return m_layout; }
    void SetLayout(Vcl::TTextLayout value);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);

    void CMFontChanged() override;
    void Loaded() override;

protected:
    // Fits the bounds to the text when AutoSize is on; a right-justified label
    // keeps its right edge where it was.
    virtual void AdjustBounds();
    // Draws the text in rect, or with DT_CALCRECT only measures it into rect.
    virtual void DoDrawText(QPainter& painter, QRect& rect, unsigned flags);
    virtual QString GetLabelText() const { return m_caption; }
    virtual void Paint(QPainter& painter);
    void PaintBackground(QPainter& painter);
    void PaintText(QPainter& painter);
    // The DrawText format for Alignment and WordWrap.
    unsigned TextFormat() const;

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    void SettleBounds() const override;

private:
    void MeasureBounds();
    void UpdateShortcut();

    QString m_caption;
    Vcl::TAlignment m_alignment = Vcl::taLeftJustify;
    Vcl::TTextLayout m_layout = Vcl::tlTop;
    QPointer<QWidget> m_focusControl;
    bool m_autoSize = true;
    bool m_showAccelChar = true;
    bool m_transparent = false;
    bool m_wordWrap = false;
    // Set while the fitted bounds wait for the label to be shown or asked for.
    bool m_boundsPending = false;
    int m_shortcutId = 0;
};

/// Static text, optionally bound to the control it names.
class TLabel : public TCustomLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
};
