// A form: a top-level window whose contents are read from a form description.
#pragma once

#include "control.h"
#include "picture.h"

#include <QWidget>

class TForm : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_INPUT_EVENTS
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TPicture* Icon READ Icon WRITE SetIcon)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)

public:
    enum TPosition : int {
        poDesigned,
        poDefault,
        poDefaultPosOnly,
        poDefaultSizeOnly,
        poScreenCenter,
        poDesktopCenter,
        poMainFormCenter,
        poOwnerFormCenter
    };
    Q_ENUM(TPosition)
    enum TFormBorderStyle : int {
        bsNone,
        bsSingle,
        bsSizeable,
        bsDialog,
        bsToolWindow,
        bsSizeToolWin
    };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4, biHelp = 0x8 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)

    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& value) { setWindowTitle(value); }
    // A form's Width and Height are those of its client area: the window
    // manager owns the frame.
    void SetClientWidth(int value) override;
    void SetClientHeight(int value) override;
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition value)
    {
        if (IsEnumValue(value))
            m_position = value;
    }
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TPicture* Icon() const { return m_icon; }
    void SetIcon(TPicture* value);
    int PixelsPerInch() const { return 96; }
    void SetPixelsPerInch(int) {}
    int TextHeight() const { return m_textHeight; }
    void SetTextHeight(int value) { m_textHeight = value; }

    // Shows the window where Position puts it, with the border BorderStyle asks.
    void Show();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Puts the whole window, frame included, in the middle of the screen.
    void CentreOnScreen();
    bool HasFixedSize() const;
    void UpdateWindowFlags();
    void UpdateFixedSize();

    TPosition m_position = poDesigned;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TPicture* m_icon;
    int m_textHeight = 13;
    // The window system adds the frame after showing: centre again once it has.
    bool m_centring = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)
