#pragma once
// Transaction guard: begins on construction and rolls back on destruction unless committed.
// It nests (a savepoint inside an open transaction), and its destructor never throws.
struct sqlite3;

class TTransakcjaBazy {
public:
    // Raises EBladBazy when the transaction cannot begin.
    explicit TTransakcjaBazy(sqlite3* Polaczenie);
    ~TTransakcjaBazy();
    TTransakcjaBazy(const TTransakcjaBazy&) = delete;
    TTransakcjaBazy& operator=(const TTransakcjaBazy&) = delete;

    // Raises EBladBazy when the commit fails; the destructor then rolls back.
    void Commit();
    bool Zatwierdzona() const { return FZatwierdzona; }

private:
    sqlite3* FDb;
    bool FZatwierdzona = false;
};
