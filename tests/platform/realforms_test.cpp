// Forms of real programs (tests/forms, see SOURCES.md there), opened as the
// viewer opens them: each opens, and each component of a class the registry
// does not know is a placeholder, every other one the class itself.
#include "form.h"
#include "formreader.h"
#include "placeholder.h"
#include "registry.h"
#include "testing.h"

#include <QDir>
#include <QHash>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The classes of a form that the pack does not provide, with how many
// components of each it holds.
struct RealForm {
    const char* file;
    const char* rootName;
    QHash<QString, int> foreignClasses;
};

const RealForm kRealForms[] = {
    {"codesnip_FmAboutDlg.dfm",
     "AboutDlg",
     {{"TButton", 3}, {"THTMLTpltDlgFrame", 3}, {"TWebBrowser", 3}}},
    {"codesnip_FmEasterEgg.dfm", "EasterEggForm", {{"TEasterEggFrame", 1}, {"TWebBrowser", 1}}},
    {"codesnip_FmGenericDlg.dfm", "GenericDlg", {{"TButton", 1}}},
    {"codesnip_FmGenericOKDlg.dfm", "GenericOKDlg", {{"TButton", 3}}},
    {"codesnip_FmSplash.dfm", "SplashForm", {{"TPaintBox", 1}}},
    {"codesnip_FmWaitDlg.dfm", "WaitDlg", {}},
    {"codesnip_FrTitled.dfm", "TitledFrame", {}},
    {"doublecmd_fhardlink.lfm", "frmHardLink", {{"TBitBtn", 2}, {"TEdit", 2}}},
    {"heidisql_change_password.dfm",
     "frmPasswordChange",
     {{"TButton", 3},
      {"TButtonedEdit", 2},
      {"TMenuItem", 10},
      {"TPopupMenu", 1},
      {"TProgressBar", 1}}},
    {"heidisql_data_sorting.dfm", "frmDataSorting", {{"TButton", 4}}},
    {"heidisql_dataviewsave.dfm",
     "FrmDataViewSave",
     {{"TButton", 2}, {"TCheckBox", 1}, {"TComboBox", 1}}},
};

// Components of the form by class: placeholders by the class they stand for.
QHash<QString, int> ClassCensus(const TForm& form, bool placeholders)
{
    QHash<QString, int> census;
    for (const QObject* child : form.findChildren<QObject*>()) {
        if (!TComponent::From(const_cast<QObject*>(child)))
            continue;
        if (const auto* placeholder = qobject_cast<const TPlaceholder*>(child)) {
            if (placeholders)
                ++census[placeholder->ClassName()];
        } else if (!placeholders) {
            ++census[QLatin1String(child->metaObject()->className())];
        }
    }
    return census;
}

} // namespace

TEST(RealForms, OpenWithPlaceholdersForClassesThePackLacks)
{
    const QDir folder(QStringLiteral(ZKV_REAL_FORMS_DIR));
    // Every form of the folder is in the table.
    QStringList listed;
    for (const RealForm& f : kRealForms)
        listed << QLatin1String(f.file);
    listed.sort();
    EXPECT_EQ(folder.entryList({"*.dfm", "*.lfm"}, QDir::Files, QDir::Name), listed);

    for (const RealForm& f : kRealForms) {
        SCOPED_TRACE(f.file);
        QStringList warnings;
        FormReadOptions options{true, true, [&warnings](const FormReadWarning& warning) {
                                    warnings << warning.Message();
                                }};
        TForm form;
        ASSERT_NO_THROW(ReadFormFile(&form, folder.filePath(QLatin1String(f.file)), options));
        EXPECT_EQ(form.objectName(), QLatin1String(f.rootName));

        // A class the pack registers (perhaps since this table was written) is
        // built as itself; any other stands as a placeholder.
        QHash<QString, int> expectedPlaceholders;
        const QHash<QString, int> built = ClassCensus(form, false);
        for (auto it = f.foreignClasses.cbegin(); it != f.foreignClasses.cend(); ++it) {
            if (ClassRegistry::Has(it.key()))
                EXPECT_EQ(built.value(it.key()), it.value()) << qPrintable(it.key());
            else
                expectedPlaceholders.insert(it.key(), it.value());
        }
        EXPECT_EQ(ClassCensus(form, true), expectedPlaceholders);
        // A form of the class library's designer whose classes are all known
        // opens as with the viewer's --strict: no skipped property at all.
        // (Lazarus writes properties of its own besides.)
        if (expectedPlaceholders.isEmpty() &&
            QLatin1String(f.file).endsWith(QLatin1String(".dfm"))) {
            TForm strictForm;
            EXPECT_NO_THROW(
                ReadFormFile(&strictForm, folder.filePath(QLatin1String(f.file)), {true, true}));
        }
        // Names the same inside two frames of one class are no clash.
        for (const QString& warning : warnings)
            EXPECT_FALSE(warning.contains(QLatin1String("already exists"))) << qPrintable(warning);
        if (qEnvironmentVariableIsSet("ZKV_PRINT_FORM_WARNINGS"))
            for (const QString& warning : warnings)
                std::cout << f.file << ": " << qPrintable(warning) << '\n';
    }
}
