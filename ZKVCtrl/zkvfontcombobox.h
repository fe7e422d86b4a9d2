// The font pickers: a list of the screen's font families, with a two-colour
// "T" before each scalable one, holding the chosen family in Value; and an
// editable box of point sizes for one family, which a font combo box bound to
// it refills on every pick. Either can apply its choice to every form.
#pragma once

#include "zkvcombobox.h"

#include <QImage>

/// Flat combo box of the sizes of a font family.
class TZKVFontSizeBox : public TZKVCustomComboBox {
    Q_OBJECT
    Q_PROPERTY(bool UpdateAllForms READ UpdateAllForms WRITE SetUpdateAllForms)
    Q_PROPERTY(QString FontSize READ FontSize WRITE SetFontSize)

public:
    explicit TZKVFontSizeBox(QWidget* parent = nullptr);

    bool UpdateAllForms() const { return m_updateAllForms; }
    void SetUpdateAllForms(bool value) { m_updateAllForms = value; }
    // The text of the box: what the user picked or typed.
    QString FontSize() const { return Text(); }
    void SetFontSize(const QString& value) { SetText(value); }
    QString FontName() const { return m_fontName; }

    // Lists the sizes of `name`, keeps the size shown if it is listed (else
    // the text empties) and fires OnClick once.
    Q_INVOKABLE void SetFontName(const QString& name);
    Q_INVOKABLE void FillSizes();

protected:
    void CNCommand(int code) override;
    void Click() override;
    void DropDown() override;

private:
    void AddSizes(const QList<int>& sizes);
    void SelectText(const QString& text);

    QString m_fontName;
    bool m_updateAllForms = false;
};

/// Flat combo box of the installed font families.
class TZKVFontComboBox : public TZKVCustomComboBox {
    Q_OBJECT
    Q_PROPERTY(TZKVFontSizeBox* FontSizeBox READ FontSizeBox WRITE SetFontSizeBox)
    Q_PROPERTY(QString Value READ Value WRITE SetValue)
    Q_PROPERTY(int ColorUpT READ ColorUpT WRITE SetColorUpT)
    Q_PROPERTY(int ColorDownT READ ColorDownT WRITE SetColorDownT)
    Q_PROPERTY(bool UseItemFont READ UseItemFont WRITE SetUseItemFont)
    Q_PROPERTY(bool UpdateAllForms READ UpdateAllForms WRITE SetUpdateAllForms)

public:
    explicit TZKVFontComboBox(QWidget* parent = nullptr);

    TZKVFontSizeBox* FontSizeBox() const { return m_fontSizeBox; }
    // Refills the new box for Value, which may fire its OnClick.
    void SetFontSizeBox(TZKVFontSizeBox* value);
    QString Value() const { return m_value; }
    // Selects the entry of that family, in any case; for a family the screen
    // lacks, the entry of the family drawn in its place; else nothing.
    // Neither refills the size box nor fires events.
    void SetValue(const QString& value);
    TColor ColorUpT() const { return m_colorUpT; }
    // Shows at the next repaint of the entries.
    void SetColorUpT(TColor value) { SetColorT(1, value); }
    TColor ColorDownT() const { return m_colorDownT; }
    void SetColorDownT(TColor value) { SetColorT(2, value); }
    bool UseItemFont() const { return m_useItemFont; }
    // Repaints in every case.
    void SetUseItemFont(bool value);
    bool UpdateAllForms() const { return m_updateAllForms; }
    void SetUpdateAllForms(bool value) { m_updateAllForms = value; }

    // The 12 x 12 symbol as last painted.
    const QImage& TrueTypeBitmap() const { return m_trueTypeBitmap; }
    // Paints the symbol of a scalable family on `background` into TrueTypeBitmap.
    void PaintTrueTypeBitmap(TColor background);

protected:
    void Notification(TComponent* component, Vcl::TOperation operation) override;
    void CreateWnd() override;
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void Click() override;
    void CMFontChanged() override;

private:
    void SetColorT(int index, TColor value);
    void FillFamilies();
    void SelectValue();
    void DrawTrueTypeMark(QPainter& canvas, QRect rect, TColor background);
    void DrawEntryText(QPainter& canvas, QRect rect, const QString& text, bool field);
    void FitItemHeight();

    TZKVFontSizeBox* m_fontSizeBox = nullptr;
    TColor m_colorUpT = clTeal;
    TColor m_colorDownT = clPurple;
    QImage m_trueTypeBitmap;
    QString m_value;
    bool m_useItemFont = false;
    bool m_updateAllForms = false;
};
