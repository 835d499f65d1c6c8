// The builder's run: names, window, the five texts, in the order fixed for it.
#include "app/form1.h"

#include "app/nomi_file.h"
#include "compiler/compilatore.h"
#include "documents/documenti.h"
#include "source_text/testi_sorgente.h"

namespace scenario {

FineCorsa Form1::Form_Load() {
    nome_percorso = nome_percorso_incorporato;
    numero_treno = numero_treno_incorporato;
    finestra_.mostra();
    finestra_.ridisegna();

    dati_linea();
    dati_treno();
    dati_note();
    dati_rallentamenti();
    dati_scheda();
    // Each text replaces its file in this order, as if each were written on
    // its own: a failure stops the run at that text, the ones before it in
    // place, no later one written. The archive may write them all before it
    // syncs them, which costs the file system one commit instead of five.
    archivio_.scrivi_in_ordine(testi_);
    testi_.clear();

    std::int32_t scrivi_tracciato = 1;
    const Esito esito = memorizza_percorso(*this, archivio_, scrivi_tracciato);
    // Every file of the run in place for good before the person is told.
    archivio_.sincronizza();
    const FineCorsa fine = concludi(esito);
    finestra_.distruggi();
    return fine;
}

// A broken scenario must never look like a good one: every fault, and the
// fatal error's fixed text first, reaches the person.
FineCorsa Form1::concludi(Esito esito) {
    const Conclusione c = scenario::concludi(*this, esito, {nome_testo_linea(*this), nome_testo_treno(*this)});
    if (!c.rapporto_finestra.empty()) messaggi_.mostra(c.rapporto_finestra);
    return c.fine;
}

void Form1::aggiungi_testo(std::span<const std::string_view> righe, const std::string& nome) {
    testi_.push_back({nome, testo_da_righe(riempi_righe(righe))});
}

void Form1::dati_linea() { aggiungi_testo(righe_linea(), nome_testo_linea(*this)); }
void Form1::dati_treno() { aggiungi_testo(righe_treno(), nome_testo_treno(*this)); }
void Form1::dati_note() { aggiungi_testo(righe_note(), nome_note(*this)); }
void Form1::dati_rallentamenti() { aggiungi_testo(righe_rallentamenti(), nome_rallentamenti(*this)); }
void Form1::dati_scheda() { aggiungi_testo(righe_scheda(), nome_scheda(*this)); }

}  // namespace scenario
