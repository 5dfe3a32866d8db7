#pragma once
// The application menu: "Datei", "Anwendungen", "Tools", built in the constructor. Every menu, item
// and separator carries its layout name as objectName. No shortcuts.
// Window1 connects the items' triggered() to its handlers by item name.
//   icon(fileName)    the picture from the resources (":/icons/<fileName>"), white transparent;
//                     fetched once and then shared; a null icon when the image is missing
//   setIconRoot(dir)  tests: fetch icons from another folder (drop one to test a missing icon);
//                     "" restores the resources. Clears the cache.

#include <QIcon>
#include <QMenuBar>

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    [[nodiscard]] static QIcon icon(const QString& fileName);
    static void setIconRoot(const QString& folder);

    // the icon accessors, one per picture
    [[nodiscard]] static QIcon mDateien() { return icon(QStringLiteral("Dateien.bmp")); }
    [[nodiscard]] static QIcon mNotiz() { return icon(QStringLiteral("Notiz.bmp")); }
    [[nodiscard]] static QIcon mPaket() { return icon(QStringLiteral("paket.bmp")); }
    [[nodiscard]] static QIcon mReboot() { return icon(QStringLiteral("Reboot.bmp")); }
    [[nodiscard]] static QIcon mQuit() { return icon(QStringLiteral("Quit.bmp")); }
    [[nodiscard]] static QIcon mShutdown() { return icon(QStringLiteral("Shutdown.bmp")); }
    [[nodiscard]] static QIcon mTermine() { return icon(QStringLiteral("Termine.bmp")); }
    [[nodiscard]] static QIcon mKontakte() { return icon(QStringLiteral("Kontakte.bmp")); }

    [[nodiscard]] QAction* item(const QString& name) const;

private:
    QMenu* addNamedMenu(const QString& name, const QString& text);
    QAction* addItem(QMenu* menu, const QString& name, const QString& text, const QIcon& icon);
    void addSeparatorItem(QMenu* menu, const QString& name);
    void Untitled0();
    void Untitled1();
    void Untitled2();
};
