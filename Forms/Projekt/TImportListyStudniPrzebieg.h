#pragma once
// The well-list import of a project window, from the file chosen to the wells added: the list
// read and its wells generated in the worker apart from the project, the user asked with what is
// added and what is left out, then only the accepted wells put in, as one command.
class TKontekstProjektu;

class TImportListyStudniPrzebieg {
public:
    explicit TImportListyStudniPrzebieg(TKontekstProjektu& AKontekst) : FKontekst(AKontekst) {}
    void Wykonaj();

private:
    TKontekstProjektu& FKontekst;
};
