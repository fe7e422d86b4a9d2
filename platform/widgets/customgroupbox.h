// The class library's group box: a container whose children are laid out below
// the caption, with an etched frame and the caption drawn over it.
#pragma once

#include "control.h"

#include <QWidget>

class TCustomGroupBox : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TCustomGroupBox(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);

protected:
    // The caption changed (after it is stored).
    virtual void CMTextChanged();
    // Aligned children sit below a line of text and inside a 2-pixel border.
    void UpdateAlignArea();
    void CMFontChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual void Paint(QPainter& painter);
    bool event(QEvent* event) override;

private:
    QString m_caption;
    int m_shortcut = 0;
};
