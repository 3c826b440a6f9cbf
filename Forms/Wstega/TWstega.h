#pragma once
// The ribbon: pages as tabs, groups with their captions under them, large and small buttons,
// drop-down buttons, fields and separators. It only lays out actions owned by a window's
// command object, so the menus, popups, shortcuts and buttons share one enabled state.
#include <QFrame>
#include <QTabWidget>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;

class TGrupaWstegi : public QFrame {
    Q_OBJECT
public:
    TGrupaWstegi(const QString& Tytul, QWidget* Rodzic);

    QString Tytul() const;
    // 32-pixel icon above the text.
    QToolButton* DodajDuzy(QAction* Akcja);
    // 16-pixel icon beside the text; up to three stack in one column.
    QToolButton* DodajMaly(QAction* Akcja);
    // A button whose press opens the menu; the action gives its caption, icon and enabled state.
    // With KlikWykonuje the button itself runs the action and only its arrow opens the menu.
    QToolButton* DodajRozwijany(QAction* Akcja, QMenu* Menu, bool Duzy = true, bool KlikWykonuje = false);
    // A line edit, combo or spin box with its caption in front, stacked like the small buttons.
    QWidget* DodajPole(const QString& Etykieta, QWidget* Pole);
    void DodajSeparator();

    static constexpr int WierszeMalych = 3;

private:
    QToolButton* NowyPrzycisk(QAction* Akcja, bool Duzy);
    void DodajDoKolumny(QWidget* W);
    void ZamknijKolumne();

    QHBoxLayout* FKolumny;
    QGridLayout* FKolumna = nullptr;
    int FWierszKolumny = 0;
    QLabel* FTytul;
};

class TStronaWstegi : public QWidget {
    Q_OBJECT
public:
    explicit TStronaWstegi(QWidget* Rodzic);
    TGrupaWstegi* DodajGrupe(const QString& Tytul);

private:
    QHBoxLayout* FGrupy;
};

class TWstega : public QTabWidget {
    Q_OBJECT
public:
    explicit TWstega(QWidget* Rodzic = nullptr);
    TStronaWstegi* DodajStrone(const QString& Tytul);
    // The group of that caption on any page, or null.
    TGrupaWstegi* Grupa(const QString& Tytul) const;
    // The caption shown at the right of the page tabs.
    void UstawTytul(const QString& Tytul);
    QString Tytul() const;
    // The button laid out for the action, or null.
    QToolButton* Przycisk(const QAction* Akcja) const;
};

// The caption of an action as a person reads it: without the mnemonic marks.
QString TekstAkcji(const QAction* Akcja);
