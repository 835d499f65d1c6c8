// The recorded run and the folder it must leave after any of its calls.
#include "tests/app/corsa_registrata.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/archivio_disco.h"
#include "tests/app/messaggi_registrati.h"
#include "tests/supporto/archivio_temporaneo.h"

namespace scenario::test {

namespace fs = std::filesystem;

// Builds 40 lines of the form "vecchio NAME i", each ending in CR LF, so every name gets its own
// content; for "a" the first line is "vecchio a 0\r\n" and the last is "vecchio a 39\r\n".
std::string contenuto_vecchio(const std::string& nome) {
    std::string dati;
    for (int i = 0; i < 40; ++i) dati += "vecchio " + nome + " " + std::to_string(i) + "\r\n";
    return dati;
}

// Writes that content under each name in nomi_finali, so the folder starts with an older file in
// place of every file a run writes.
void prepara_vecchi(const fs::path& cartella) {
    for (const auto& nome : nomi_finali) scrivi_file(cartella / nome, contenuto_vecchio(nome));
}

namespace {

// Whole files in blocks: the kill test reads megabytes after every run.
std::string leggi_in_blocchi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string dati;
    // A 64 KiB buffer read into repeatedly, so the whole file is never read in one call.
    std::array<char, 65536> blocco{};
    // read() returns false on the last, short block but gcount() still reports what it got, so the
    // second test keeps that tail; a 70000-byte file gives one block of 65536 and then 4464 bytes,
    // and the next read gives 0 and ends the loop.
    while (in.read(blocco.data(), blocco.size()) || in.gcount() > 0)
        dati.append(blocco.data(), static_cast<std::size_t>(in.gcount()));
    return dati;
}

}  // namespace

// Only the folder's direct entries are read, and only regular files: a subfolder, even one under a
// file's name, never appears in the map.
Istantanea istantanea(const fs::path& cartella, const std::string& escluso) {
    Istantanea cartella_letta;
    for (const auto& e : fs::directory_iterator(cartella)) {
        const std::string nome = e.path().filename().string();
        if (e.is_regular_file() && nome != escluso) cartella_letta[nome] = leggi_in_blocchi(e.path());
    }
    return cartella_letta;
}

// The first pass reports expected files that are missing or differ; a difference gives only both
// sizes, so equal sizes with different bytes read e.g. "x: 100 bytes, not the expected 100". The
// map keeps the lines in name order.
std::string differenze(const Istantanea& attesa, const Istantanea& trovata) {
    std::string righe;
    for (const auto& [nome, dati] : attesa) {
        const auto t = trovata.find(nome);
        if (t == trovata.end()) righe += nome + ": missing\n";
        else if (t->second != dati)
            righe += nome + ": " + std::to_string(t->second.size()) + " bytes, not the expected " +
                     std::to_string(dati.size()) + "\n";
    }
    // The second pass lists files found that were not expected.
    for (const auto& [nome, dati] : trovata)
        if (!attesa.contains(nome)) righe += nome + ": not expected\n";
    return righe;
}

// Any kind of entry counts here, folders too, since nothing checks is_regular_file; sorting lets
// tests compare with a vector.
std::vector<std::string> temporanei_in(const fs::path& cartella) {
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella)) {
        const std::string nome = e.path().filename().string();
        if (nome_nascosto(nome)) nomi.push_back(nome);
    }
    std::ranges::sort(nomi);
    return nomi;
}

// Both ends start at the count of file operations run so far; chiudi_chiamata later moves the end,
// so [prima, dopo) holds exactly the operations the inner archive ran. The returned reference is
// filled before the inner call, since a later emplace_back may move the vector's elements.
Chiamata& ArchivioDiario::apri_chiamata(TipoChiamata tipo, const std::string& nome) {
    const std::size_t ora = operazioni_.eseguite().size();
    return chiamate_.emplace_back(Chiamata{tipo, nome, {}, ora, ora});
}

bool ArchivioDiario::esiste(const std::string& nome) {
    apri_chiamata(TipoChiamata::esiste, nome);
    // When the inner archive throws, chiudi_chiamata is not reached and the call's range stays
    // empty.
    const bool c = dentro_.esiste(nome);
    chiudi_chiamata();
    return c;
}

std::optional<std::string> ArchivioDiario::leggi(const std::string& nome) {
    apri_chiamata(TipoChiamata::leggi, nome);
    auto dati = dentro_.leggi(nome);
    chiudi_chiamata();
    return dati;
}

void ArchivioDiario::elimina(const std::string& nome) {
    apri_chiamata(TipoChiamata::elimina, nome);
    dentro_.elimina(nome);
    chiudi_chiamata();
}

void ArchivioDiario::scrivi(const std::string& nome, std::string_view dati) {
    // The data is copied out of the view so the record outlives the caller's buffer.
    apri_chiamata(TipoChiamata::scrivi, nome).scritti = {{nome, std::string(dati)}};
    dentro_.scrivi(nome, dati);
    chiudi_chiamata();
}

// Whole contents kept: a file made as it is written is made here once more.
void ArchivioDiario::scrivi_insieme(std::span<const FileNuovo> file) {
    // The name stays empty: the files are recorded in scritti instead.
    auto& scritti = apri_chiamata(TipoChiamata::scrivi_insieme, "").scritti;
    for (const FileNuovo& f : file) scritti.push_back({f.nome, f.tutto()});
    dentro_.scrivi_insieme(file);
    chiudi_chiamata();
}

// The span's order is kept in scritti; prima_della_scrittura counts on it for files written one
// after another.
void ArchivioDiario::scrivi_in_ordine(std::span<const FileNuovo> file) {
    auto& scritti = apri_chiamata(TipoChiamata::scrivi_in_ordine, "").scritti;
    for (const FileNuovo& f : file) scritti.push_back({f.nome, f.tutto()});
    dentro_.scrivi_in_ordine(file);
    chiudi_chiamata();
}

namespace {

// A window whose calls do nothing, so a run shows nothing.
class FinestraMuta final : public Finestra {
public:
    void mostra() override {}
    void ridisegna() override {}
    void distruggi() override {}
};

}  // namespace

// Exceptions from the archive pass out of corri unchanged; only a run that returns yields an
// Esito.
Esito corri(Archivio& archivio) {
    FinestraMuta finestra;
    MessaggiRegistrati messaggi;
    Form1 form(finestra, archivio, messaggi);
    const FineCorsa fine = form.Form_Load();
    return {fine, form.codice_errore};
}

// The same counter is given to the disk archive, which adds each operation to it, and to the
// diary, which reads its size, so the operation indices stored in each Chiamata point into
// r.operazioni. The folder is removed on return; only the snapshots remain.
Riferimento corsa_di_riferimento() {
    CartellaTemporanea cartella;
    prepara_vecchi(cartella.percorso());
    Riferimento r;
    r.prima = istantanea(cartella.percorso());
    OperazioniGuaste contate;  // nothing chosen: only counts
    ArchivioDisco disco(cartella.percorso(), contate);
    ArchivioDiario diario(disco, contate);
    if (corri(diario) != Esito{FineCorsa::completata, 0}) throw std::logic_error("the clean run did not complete");
    r.chiamate = diario.chiamate();
    r.operazioni = contate.eseguite();
    r.dopo = istantanea(cartella.percorso());
    return r;
}

// Half-open ranges: with calls covering [0,3) and [3,7), operation 3 belongs to call 1; a call
// that ran no operation never matches.
std::size_t chiamata_di(const std::vector<Chiamata>& chiamate, std::size_t indice) {
    for (std::size_t c = 0; c < chiamate.size(); ++c)
        if (chiamate[c].prima_operazione <= indice && indice < chiamate[c].dopo_operazione) return c;
    throw std::out_of_range("file operation " + std::to_string(indice) + " ran outside every archive call");
}

namespace {

// First file of the call with that name, or nullptr.
const FileNuovo* scritto_in(const Chiamata& c, const std::string& nome) {
    for (const FileNuovo& f : c.scritti)
        if (f.nome == nome) return &f;
    return nullptr;
}

}  // namespace

// Only the first call that writes the name counts; later writes of it are ignored.
std::size_t scrittura_di(const std::vector<Chiamata>& chiamate, const std::string& nome) {
    for (std::size_t c = 0; c < chiamate.size(); ++c)
        if (scritto_in(chiamate[c], nome)) return c;
    throw std::out_of_range(nome + " is never written");
}

const std::string& dati_scritti(const std::vector<Chiamata>& chiamate, const std::string& nome) {
    // scrittura_di throws for a name never written, so the pointer dereferenced here is never
    // null.
    return scritto_in(chiamate[scrittura_di(chiamate, nome)], nome)->dati;
}

// A write of several files lands whole: that is what the tests hold it to.
Istantanea dopo_le_chiamate(Istantanea partenza, const std::vector<Chiamata>& chiamate, std::size_t fino_a,
                            std::size_t file_in_piu) {
    // Writes land before a delete within one call; esiste and leggi record no files and change
    // nothing. A fino_a beyond the record replays every call.
    for (std::size_t c = 0; c < fino_a && c < chiamate.size(); ++c) {
        for (const FileNuovo& f : chiamate[c].scritti) partenza[f.nome] = f.dati;
        if (chiamate[c].tipo == TipoChiamata::elimina) partenza.erase(chiamate[c].nome);
    }
    // Then the first file_in_piu files of call fino_a, capped by its count: fino_a 2 and
    // file_in_piu 1 give calls 0 and 1 whole plus the first file of call 2.
    if (fino_a < chiamate.size()) {
        const auto& scritti = chiamate[fino_a].scritti;
        for (std::size_t i = 0; i < file_in_piu && i < scritti.size(); ++i) partenza[scritti[i].nome] = scritti[i].dati;
    }
    return partenza;
}

Istantanea prima_della_scrittura(Istantanea partenza, const std::vector<Chiamata>& chiamate, const std::string& nome) {
    const std::size_t c = scrittura_di(chiamate, nome);
    std::size_t prima = 0;
    // For other write kinds prima stays 0, as the call lands whole or not at all; if nome is the
    // third file of a scrivi_in_ordine, prima becomes 2. The loop ends because scrittura_di found
    // nome in this call.
    if (chiamate[c].tipo == TipoChiamata::scrivi_in_ordine) {
        while (chiamate[c].scritti[prima].nome != nome) ++prima;
    }
    return dopo_le_chiamate(std::move(partenza), chiamate, c, prima);
}

}  // namespace scenario::test
