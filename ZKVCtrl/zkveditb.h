// The flat edit with a small glyph button inside its right end. The button is
// flat while the edit rests and raised while it is focused or under the mouse;
// by default a click on it only brings the focus into the edit.
#pragma once

#include "picture.h"
#include "zkvedit.h"

class TShape;
class TSpeedButton;

/// The flat edit with a button at its right end.
class TZKVEditB : public TZKVEdit {
    Q_OBJECT
    Q_PROPERTY(
        TNotifyEvent OnClickButton READ OnClickButton WRITE SetOnClickButton DESIGNABLE false)
    Q_PROPERTY(TPicture* ButtonGlyph READ ButtonGlyph WRITE SetButtonGlyph)
    Q_PROPERTY(int ButtonNumGlyphs READ ButtonNumGlyphs WRITE SetButtonNumGlyphs)
    Q_PROPERTY(QString ButtonHint READ ButtonHint WRITE SetButtonHint)
    Q_PROPERTY(bool ButtonEnabled READ ButtonEnabled WRITE SetButtonEnabled)

public:
    explicit TZKVEditB(QWidget* parent = nullptr);
    ~TZKVEditB() override;

    // The button's own OnClick; FocusEdit until replaced.
    TNotifyEvent OnClickButton() const;
    void SetOnClickButton(const TNotifyEvent& handler);
    TPicture* ButtonGlyph() const;
    // Copies the picture.
    void SetButtonGlyph(TPicture* value);
    int ButtonNumGlyphs() const;
    void SetButtonNumGlyphs(int value);
    QString ButtonHint() const;
    void SetButtonHint(const QString& value);
    bool ButtonEnabled() const;
    // Holds only until the edit's own Enabled next changes.
    void SetButtonEnabled(bool value);

    TSpeedButton* Button() const { return m_button; }
    TShape* GapLine() const { return m_gapLine; }
    TShape* ButtonBackground() const { return m_buttonBackground; }
    // The area inside the three-pixel frame, in the edit's coordinates; the
    // children are placed and cut as if their positions were relative to it.

    // The default button click: focuses an unfocused edit with the caret at
    // the start; a focused one is left alone.
    void FocusEdit(QObject* sender);

    void SetBounds(int left, int top, int width, int height) override;

protected:
    void CreateWnd() override;
    void Change() override;
    void CMEnabledChanged() override;
    void CMColorChanged() override;
    void CMFontChanged() override;
    void CMParentFontChanged() override;
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void WMSetFocus() override;
    void WMKillFocus() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places the children at the right end for the current size.
    void WMSize();
    void SetRightMargin();
    void ShowGapLineColor();
    // Children are cut at the client area's edge, as child windows are.
    void ClipToClient(QWidget* child) const;
    // At `left` of the client area, from a pixel above it to a pixel below.
    void PlaceChild(TControl* child, int left, int width);

    TSpeedButton* m_button = nullptr;
    TShape* m_gapLine = nullptr;
    TShape* m_buttonBackground = nullptr;
};
