#pragma once
// One undo snapshot: the complete state of a well or an element in its component stream, kept
// compressed, or a project's state made of per-well snapshots shared with the states around it.
// Any other component gives an empty snapshot.
#include "Historia/TMigawkiProjektu.h"

#include <QByteArray>

class TComponent;

class TKrok {
public:
    explicit TKrok(const TComponent* Component);
    // A project's state; ABajty are the bytes it holds that the state before it does not.
    TKrok(TStanProjektuPtr AStan, qint64 ABajty);

    bool Pusty() const { return FBin.isEmpty() && !FStan; }
    // The bytes this step adds to the queue: its stream, or what a project state does not share
    // with the state before it.
    qint64 Bajty() const { return FStan ? FBajty : FBin.size(); }
    // The state of a project, or null.
    const TStanProjektuPtr& Stan() const { return FStan; }
    // The first step of a queue holds all its bytes alone.
    void PoczatekKolejki() {
        if (FStan) FBajty = FStan->Bajty();
    }
    // The component read back from the snapshot, owner-less (class from the stream); null for an
    // empty snapshot. A stream that cannot be read raises EReadError.
    TComponent* Czytaj() const;

private:
    QByteArray FBin;
    TStanProjektuPtr FStan;
    qint64 FBajty = 0;
};
