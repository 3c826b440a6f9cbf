#pragma once
// The ribbon: pages as tabs, groups with their captions under them, large and small buttons,
// drop-down buttons, fields and separators. It only lays out actions owned by a window's
// command object, so the menus, popups, shortcuts and buttons share one enabled state.
#include <QFrame>
#include <QTabWidget>

#include <vector>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;

// A group shrinks as the window narrows, one step at a time: its large buttons become small ones
// with their captions, then the small ones show their icons only, and last the whole group is one
// button with its caption that drops the group down whole.
enum class TPoziomGrupy { Pelny, Male, Ikony, Zwiniety };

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

    TPoziomGrupy Poziom() const { return FPoziom; }
    void UstawPoziom(TPoziomGrupy Poziom);
    // The button that stands for the whole group once it is folded, and the panel it drops down.
    QToolButton* PrzyciskZwiniety() const { return FZwiniety; }
    QWidget* Rozwiniecie() const { return FRozwiniecie; }

private:
    enum class TRodzaj { Duzy, Maly, Pole, Separator };
    struct TPozycja {
        TRodzaj Rodzaj;
        QWidget* W;
    };
    QToolButton* NowyPrzycisk(QAction* Akcja, bool Duzy);
    void Dodaj(TRodzaj Rodzaj, QWidget* W);
    // The entries laid out again in columns for the level.
    void Uloz();
    void Rozwin();

    std::vector<TPozycja> FPozycje;
    TPoziomGrupy FPoziom = TPoziomGrupy::Pelny;
    // The entries live on the panel; a folded group lends the panel to its drop-down.
    QWidget* FPanel;
    QHBoxLayout* FKolumny;
    QToolButton* FZwiniety;
    QFrame* FRozwiniecie;
    QLabel* FTytul;
};

class TStronaWstegi : public QWidget {
    Q_OBJECT
public:
    explicit TStronaWstegi(QWidget* Rodzic);
    TGrupaWstegi* DodajGrupe(const QString& Tytul);
    QList<TGrupaWstegi*> Grupy() const { return FListaGrup; }
    // The groups shrunk, the rightmost first and one level at a time, until the page is no wider
    // than Szerokosc (or nothing shrinks further).
    void Dopasuj(int Szerokosc);

private:
    int Szerokosc() const;
    QHBoxLayout* FGrupy;
    QList<TGrupaWstegi*> FListaGrup;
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
    // Every page fitted to the ribbon's width again.
    void Dopasuj();

protected:
    void resizeEvent(QResizeEvent* E) override;
    void showEvent(QShowEvent* E) override;
};

// The caption of an action as a person reads it: without the mnemonic marks.
QString TekstAkcji(const QAction* Akcja);
