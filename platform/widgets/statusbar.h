// The status bar: a row of sunken panels along the bottom of a form, or one
// simple panel, with the sizing grip of a resizable window.
#pragma once

#include "collection.h"
#include "control.h"

#include <QWidget>

class TStatusBar;

class TStatusPanel : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TStatusPanelBevel Bevel READ Bevel WRITE SetBevel)

public:
    enum TStatusPanelBevel : int { pbNone, pbLowered, pbRaised };
    Q_ENUM(TStatusPanelBevel)

    TStatusPanel() = default;

    int Width() const { return m_width; }
    void SetWidth(int value);
    QString Text() const { return m_text; }
    void SetText(const QString& value);
    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    TStatusPanelBevel Bevel() const { return m_bevel; }
    void SetBevel(TStatusPanelBevel value);

private:
    int m_width = 50;
    QString m_text;
    Vcl::TAlignment m_alignment = Vcl::taLeftJustify;
    TStatusPanelBevel m_bevel = pbLowered;
};

class TStatusPanels : public TCollection {
    Q_OBJECT
public:
    explicit TStatusPanels(TStatusBar* statusBar);

    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    TStatusPanel* Items(int index) const
    {
        return static_cast<TStatusPanel*>(TCollection::Items(index));
    }

protected:
    void Update(TCollectionItem* item) override;

private:
    TStatusBar* m_statusBar;
};

class TStatusBar : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(TStatusPanels* Panels READ Panels)
    Q_PROPERTY(bool SimplePanel READ SimplePanel WRITE SetSimplePanel)
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
    Q_PROPERTY(bool SizeGrip READ SizeGrip WRITE SetSizeGrip)

public:
    explicit TStatusBar(QWidget* parent = nullptr);

    TStatusPanels* Panels() const { return m_panels; }
    // Shows SimpleText in one panel across the bar instead of the panels.
    bool SimplePanel() const { return m_simplePanel; }
    void SetSimplePanel(bool value);
    QString SimpleText() const { return m_simpleText; }
    void SetSimpleText(const QString& value);
    // Only drawn when the window can be resized.
    bool SizeGrip() const { return m_sizeGrip; }
    void SetSizeGrip(bool value);

    // The rectangle a panel's edge is drawn around; the last panel reaches the
    // right end. Empty for a bad index.
    QRect PanelRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPanel(QPainter& p, const QRect& rect, const QString& text, Vcl::TAlignment alignment,
                    TStatusPanel::TStatusPanelBevel bevel);
    void PaintSizeGrip(QPainter& p);
    bool ShowsSizeGrip() const;

    TStatusPanels* m_panels;
    bool m_simplePanel = false;
    QString m_simpleText;
    bool m_sizeGrip = true;
};
