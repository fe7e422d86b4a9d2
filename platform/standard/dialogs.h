// The common file and font dialogs as components: Execute runs a modal choice
// and keeps the answer in the component. Like the colour dialog
// (colordialog.h), each kind goes through one replaceable function, so that a
// program's tests can answer in place of the user; by default it is Qt's
// QFileDialog or QFontDialog.
#pragma once

#include "component.h"
#include "font.h"
#include "vcl.h"

#include <QFont>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class TOpenDialog : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE SetDefaultExt)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(int FilterIndex READ FilterIndex WRITE SetFilterIndex)
    Q_PROPERTY(QString InitialDir READ InitialDir WRITE SetInitialDir)
    Q_PROPERTY(TOpenOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TOpenOptionsEx OptionsEx READ OptionsEx WRITE SetOptionsEx)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QStringList Files READ Files STORED false)
    Q_PROPERTY(TNotifyEvent OnShow READ OnShow WRITE SetOnShow DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnClose READ OnClose WRITE SetOnClose DESIGNABLE false)
    ZKV_DESIGN_POSITION

public:
    enum TOpenOption {
        ofReadOnly = 0x1,
        ofOverwritePrompt = 0x2,
        ofHideReadOnly = 0x4,
        ofNoChangeDir = 0x8,
        ofShowHelp = 0x10,
        ofNoValidate = 0x20,
        ofAllowMultiSelect = 0x40,
        ofExtensionDifferent = 0x80,
        ofPathMustExist = 0x100,
        ofFileMustExist = 0x200,
        ofCreatePrompt = 0x400,
        ofShareAware = 0x800,
        ofNoReadOnlyReturn = 0x1000,
        ofNoTestFileCreate = 0x2000,
        ofNoNetworkButton = 0x4000,
        ofNoLongNames = 0x8000,
        ofOldStyleDialog = 0x10000,
        ofNoDereferenceLinks = 0x20000,
        ofEnableIncludeNotify = 0x40000,
        ofEnableSizing = 0x80000,
        ofDontAddToRecent = 0x100000,
        ofForceShowHidden = 0x200000,
    };
    Q_DECLARE_FLAGS(TOpenOptions, TOpenOption)
    Q_FLAG(TOpenOptions)
    enum TOpenOptionEx { ofExNoPlacesBar = 0x1 };
    Q_DECLARE_FLAGS(TOpenOptionsEx, TOpenOptionEx)
    Q_FLAG(TOpenOptionsEx)

    // What the dialog is asked: the kind, the title, the folder and file it
    // starts from, the filters as Qt names them ("Text files (*.txt)") and
    // the one chosen (from 0), and whether several files may be chosen.
    struct Request {
        bool save = false;
        QString title;
        QString folder;
        QString fileName;
        QStringList filters;
        int filter = 0;
        bool multiSelect = false;
        bool overwritePrompt = false;
        bool showHidden = false;
    };
    // The user's answer: the files chosen and the filter (from 0).
    struct Answer {
        QStringList files;
        int filter = 0;
    };
    using Executor = std::function<std::optional<Answer>(const Request& request)>;

    explicit TOpenDialog(QObject* owner = nullptr);

    // Added to a file name chosen without an extension.
    QString DefaultExt() const { return m_defaultExt; }
    void SetDefaultExt(const QString& value) { m_defaultExt = value; }
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& value) { m_fileName = value; }
    // Pairs of a description and its patterns, all separated by '|':
    // "Text files (*.txt)|*.txt|All files|*.*".
    QString Filter() const { return m_filter; }
    void SetFilter(const QString& value) { m_filter = value; }
    // The filter shown first, and the one chosen; counts from 1.
    int FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(int value) { m_filterIndex = value; }
    QString InitialDir() const { return m_initialDir; }
    void SetInitialDir(const QString& value) { m_initialDir = value; }
    // Of the options, these reach the dialog: ofAllowMultiSelect,
    // ofOverwritePrompt, ofForceShowHidden; ofFileMustExist and
    // ofPathMustExist are what Qt's dialogs do anyway. The rest are stored.
    TOpenOptions Options() const { return m_options; }
    void SetOptions(TOpenOptions value) { m_options = value; }
    TOpenOptionsEx OptionsEx() const { return m_optionsEx; }
    void SetOptionsEx(TOpenOptionsEx value) { m_optionsEx = value; }
    QString Title() const { return m_title; }
    void SetTitle(const QString& value) { m_title = value; }
    // Every file chosen by the last Execute that was accepted.
    QStringList Files() const { return m_files; }
    TNotifyEvent OnShow() const { return m_onShow; }
    void SetOnShow(const TNotifyEvent& handler) { m_onShow = handler; }
    TNotifyEvent OnClose() const { return m_onClose; }
    void SetOnClose(const TNotifyEvent& handler) { m_onClose = handler; }

    // Runs the dialog; true when the user chose, and FileName, Files and
    // FilterIndex hold the choice.
    Q_INVOKABLE bool Execute();

    // The Qt name filters of a Filter.
    static QStringList QtFilters(const QString& filter);
    // Replaces the dialog for every file dialog; an empty function brings Qt's
    // dialog back.
    static void SetExecutor(Executor executor);

protected:
    virtual bool IsSaveDialog() const { return false; }

private:
    QString m_defaultExt;
    QString m_fileName;
    QString m_filter;
    int m_filterIndex = 1;
    QString m_initialDir;
    TOpenOptions m_options = TOpenOptions(ofHideReadOnly | ofEnableSizing);
    TOpenOptionsEx m_optionsEx;
    QString m_title;
    QStringList m_files;
    TNotifyEvent m_onShow;
    TNotifyEvent m_onClose;
};

class TSaveDialog : public TOpenDialog {
    Q_OBJECT
public:
    explicit TSaveDialog(QObject* owner = nullptr);

protected:
    bool IsSaveDialog() const override { return true; }
};

class TFontDialog : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(int MinFontSize READ MinFontSize WRITE SetMinFontSize)
    Q_PROPERTY(int MaxFontSize READ MaxFontSize WRITE SetMaxFontSize)
    Q_PROPERTY(TFontDialogOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TNotifyEvent OnShow READ OnShow WRITE SetOnShow DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnClose READ OnClose WRITE SetOnClose DESIGNABLE false)
    ZKV_DESIGN_POSITION

public:
    enum TFontDialogOption {
        fdAnsiOnly = 0x1,
        fdTrueTypeOnly = 0x2,
        fdEffects = 0x4,
        fdFixedPitchOnly = 0x8,
        fdForceFontExist = 0x10,
        fdNoFaceSel = 0x20,
        fdNoOEMFonts = 0x40,
        fdNoSimulations = 0x80,
        fdNoSizeSel = 0x100,
        fdNoStyleSel = 0x200,
        fdNoVectorFonts = 0x400,
        fdShowHelp = 0x800,
        fdWysiwyg = 0x1000,
        fdLimitSize = 0x2000,
        fdScalableOnly = 0x4000,
        fdApplyButton = 0x8000,
    };
    Q_DECLARE_FLAGS(TFontDialogOptions, TFontDialogOption)
    Q_FLAG(TFontDialogOptions)

    // The user's answer: the font accepted, or nothing for a cancel.
    using Executor =
        std::function<std::optional<QFont>(const QFont& initial, TFontDialogOptions options)>;

    explicit TFontDialog(QObject* owner = nullptr);

    TFont* Font() const { return m_font; }
    void SetFont(TFont* value);
    // Stored: Qt's dialog offers every size.
    int MinFontSize() const { return m_minFontSize; }
    void SetMinFontSize(int value) { m_minFontSize = value; }
    int MaxFontSize() const { return m_maxFontSize; }
    void SetMaxFontSize(int value) { m_maxFontSize = value; }
    // fdFixedPitchOnly and fdScalableOnly reach Qt's dialog; the rest are stored.
    TFontDialogOptions Options() const { return m_options; }
    void SetOptions(TFontDialogOptions value) { m_options = value; }
    TNotifyEvent OnShow() const { return m_onShow; }
    void SetOnShow(const TNotifyEvent& handler) { m_onShow = handler; }
    TNotifyEvent OnClose() const { return m_onClose; }
    void SetOnClose(const TNotifyEvent& handler) { m_onClose = handler; }

    // Runs the dialog; true when the user accepted a font, which is then in
    // Font (family, size and style; the colour stays).
    Q_INVOKABLE bool Execute();

    static void SetExecutor(Executor executor);

private:
    TFont* m_font;
    int m_minFontSize = 0;
    int m_maxFontSize = 0;
    TFontDialogOptions m_options = TFontDialogOptions(fdEffects);
    TNotifyEvent m_onShow;
    TNotifyEvent m_onClose;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenDialog::TOpenOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenDialog::TOpenOptionsEx)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontDialog::TFontDialogOptions)
