#pragma once
// Process-wide settings of the undo history. Every history reads them at each change, so the
// switch flipped in the options window acts at once; the length applies to histories made later.

class THistoriaUstawienia {
public:
    THistoriaUstawienia() = delete;

    static constexpr int DomyslnaDlugoscKolejki = 1000;
    // Compressed bytes one history may hold: a thousand snapshots of a large project would take
    // hundreds of megabytes. Not a user setting; taken when a history is made, like the length.
    static constexpr long long DomyslnyBudzetBajtow = 24LL * 1024 * 1024;

    static inline int DlugoscKolejki = DomyslnaDlugoscKolejki;
    // Off at every start until the user switches it on in the options window.
    static inline bool Wlaczona = false;
    static inline long long BudzetBajtow = DomyslnyBudzetBajtow;

    static void UstawDomyslne() {
        DlugoscKolejki = DomyslnaDlugoscKolejki;
        Wlaczona = true;
    }
};
