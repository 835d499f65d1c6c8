// What looks wrong in the source texts although the reader passed it over:
// keywords and sections that match nothing, records never reached, objects
// past the line's end or off the 50 m step, values outside the ranges the
// simulator uses, rows that silently lose to another, bytes that are not
// Windows-1252. The reading rules stay as they are: these only report.
#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <tuple>

#include "compiler/diagnostica_fonte.h"
#include "compiler/griglia.h"
#include "compiler/lettori.h"
#include "compiler/testo_unicode.h"

namespace scenario {
namespace {

using namespace diagnosi;

std::string in_cifre(std::int64_t n) { return std::to_string(n); }

// Collects the warnings of one run; every warning it makes has level avviso, and the list is
// sorted only at the end of avvisi.
struct Raccolta {
    const Contesto& c;
    std::vector<Diagnostica> avvisi;

    // The place comes from in_posto for that byte of text t; the returned reference points into
    // the vector, so it holds only until the next warning is added.
    Diagnostica& a(Testo t, std::size_t byte, std::string messaggio, std::optional<std::string> suggerimento = {}) {
        Diagnostica d = in_posto(c, t, byte);
        d.livello = Diagnostica::Livello::avviso;
        d.messaggio = std::move(messaggio);
        d.suggerimento = std::move(suggerimento);
        avvisi.push_back(std::move(d));
        return avvisi.back();
    }
    // A warning about a text as a whole, with no byte to point at, such as a missing section.
    void del_testo(Testo t, std::string messaggio) {
        Diagnostica d = diagnosi::del_testo(c, t);
        d.livello = Diagnostica::Livello::avviso;
        d.messaggio = std::move(messaggio);
        avvisi.push_back(std::move(d));
    }
};

// --- keywords and sections -----------------------------------------------------

constexpr std::array<std::string_view, 7> sezioni_linea = {"[generale]", "[curve]",      "[pendenze]", "[montagne]",
                                                           "[cartelli]", "[indicazioni]", "[fine]"};
// The headers sezioni_mancanti expects in each text, matched without case, and the list
// sezione_sconosciuta draws its near matches from.
constexpr std::array<std::string_view, 8> sezioni_treno = {"[generale]", "[aderenze]",  "[vel_limite]",
                                                           "[stazioni]", "[rallentamenti]", "[segnali]",
                                                           "[codici]",   "[fine]"};

// The keywords as the documented format writes them, where they are read.
enum class Dove { generale_linea, principale_linea, treno };
// A keyword as the format spells it, with the part of the texts where a reader takes it.
struct Parola {
    std::string_view testo;
    Dove dove;
};
// Every entry is lower case, so a field that differs from one only in case lies at distance 0 and
// gets the advice to write it in lower case.
constexpr std::array<Parola, 35> parole = {{
    {"lunghezza percorso", Dove::generale_linea},
    {"progressiva chilometrica uno", Dove::generale_linea},
    {"progressiva chilometrica due", Dove::generale_linea},
    {"progressiva chilometrica tre", Dove::generale_linea},
    {"sfondo uno", Dove::generale_linea},
    {"sfondo due", Dove::generale_linea},
    {"sfondo tre", Dove::generale_linea},
    {"ripetizione segnali 4 codici", Dove::generale_linea},
    {"ripetizione segnali 9 codici", Dove::generale_linea},
    {"pendenza", Dove::principale_linea},
    {"montagna", Dove::principale_linea},
    {"indicatori_vmax", Dove::principale_linea},
    {"indicatore cartello", Dove::principale_linea},
    {"curvas1", Dove::principale_linea},
    {"curvas2", Dove::principale_linea},
    {"curvas3", Dove::principale_linea},
    {"curvas4", Dove::principale_linea},
    {"curvas5", Dove::principale_linea},
    {"curvas6", Dove::principale_linea},
    {"curvad1", Dove::principale_linea},
    {"curvad2", Dove::principale_linea},
    {"curvad3", Dove::principale_linea},
    {"curvad4", Dove::principale_linea},
    {"curvad5", Dove::principale_linea},
    {"curvad6", Dove::principale_linea},
    {"numero vetture", Dove::treno},
    {"percentuale massa frenata", Dove::treno},
    {"sabbia", Dove::treno},
    {"orologio", Dove::treno},
    {"aderenza", Dove::treno},
    {"velocita", Dove::treno},
    {"stazione", Dove::treno},
    {"rallentamento", Dove::treno},
    {"segnale", Dove::treno},
    {"abbattimento", Dove::treno},
}};

// Only ASCII letters change; bytes from 0x80 up, such as accented Windows-1252 letters, are left
// as they are.
char minuscola(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string minuscole(std::string_view t) {
    std::string m(t);
    std::ranges::transform(m, m.begin(), minuscola);
    return m;
}

// The same text but for the case of its letters.
bool uguali_ic(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, minuscola, minuscola); }

// Edit distance with adjacent swaps counting one ("segnlae" is one from
// "segnale"), letters compared without case.
std::size_t distanza(std::string_view a, std::string_view b) {
    // Optimal string alignment distance over lower-cased copies. Tracing "ab" against "ba": the
    // first row gives 1 1 1, then at i=2, j=2 the plain cost is 2 and the swap through due_fa[0] +
    // 1 brings it down to 1.
    const std::string x = minuscole(a);
    const std::string y = minuscole(b);
    // Three rows of the table: the one before the previous serves the swaps.
    std::vector<std::size_t> due_fa(y.size() + 1), prima(y.size() + 1), ora(y.size() + 1);
    // The row for the empty prefix of x: reaching y's first j letters takes j insertions.
    for (std::size_t j = 0; j <= y.size(); ++j) prima[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        // Turning x's first i letters into nothing takes i deletions.
        ora[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t costo = x[i - 1] == y[j - 1] ? 0 : 1;
            // Deletion, insertion, or match and substitution, whichever is cheapest.
            ora[j] = std::min({prima[j] + 1, ora[j - 1] + 1, prima[j - 1] + costo});
            // Two crossed letters cost one edit, measured from the row two steps back.
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) ora[j] = std::min(ora[j], due_fa[j - 2] + 1);
        }
        // The swaps rotate the three rows without allocating; afterwards prima holds the row just
        // made, and ora holds old values that the next pass overwrites.
        std::swap(due_fa, prima);
        std::swap(prima, ora);
    }
    // When x is empty the loop never runs, and this is y's length.
    return prima[y.size()];
}

// The nearest of a list within two edits, the first of equals.
template <typename Elenco, typename Testo_>
std::optional<std::string_view> piu_vicina(std::string_view campo, const Elenco& elenco, Testo_ testo_di) {
    // Starting at 3 keeps only candidates within two edits; the strict comparison keeps the first
    // of equal distances. For example "sabia" is one edit from "sabbia".
    std::optional<std::string_view> migliore;
    std::size_t minima = 3;
    // The table costs the product of the two lengths, so very long fields are not compared at all.
    if (campo.size() > 40) return migliore;  // no keyword is that long: spare the table
    for (const auto& voce : elenco) {
        const std::size_t d = distanza(campo, testo_di(voce));
        if (d < minima) {
            minima = d;
            migliore = testo_di(voce);
        }
    }
    return migliore;
}

// Does a field pass one of the tests the readers put keywords to, and where?
std::optional<Dove> riconosciuta(std::string_view k) {
    // The groups are tried in order, general-section keywords first, and the first group the field
    // passes decides. "indicatori_vmax" passes the second group, "orologio" the third.
    const auto ha = [k](std::string_view p) { return contiene_ic(k, p); };
    if ((ha("lunghezza") && ha("percorso")) || contiene(k, "progressiva") || contiene(k, "sfondo") ||
        (contiene(k, "ripetizione") && contiene(k, "segnali")))
        return Dove::generale_linea;
    if (ha("pendenza") || ha("curva") || ha("montagna") || ha("indicatori_v") || (ha("indicat") && ha("cartello")))
        return Dove::principale_linea;
    if ((ha("frenata") && ha("massa")) || ha("vetture") || ha("velocit") || ha("aderenza") || ha("orologio") ||
        ha("sabbia") || ha("segnale") || ha("rallentamento") || ha("abbattimento") || ha("stazione"))
        return Dove::treno;
    return std::nullopt;
}

// Drops blanks and tabs at both ends, the same blanks the field reader skips.
std::string_view spoglia(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// The keyword field as written: from its start to the comma or the line end.
std::string_view campo_chiave(const Fonte& f, std::size_t inizio) {
    // The line holding the byte, and the byte's offset inside it; a start at or past the line's
    // end gives an empty field.
    const std::string_view riga = f.riga(f.riga_di(inizio));
    const std::size_t da = inizio - f.inizio_riga(f.riga_di(inizio));
    if (da >= riga.size()) return {};
    // With no comma, find gives npos and substr stops at the line's end, so the field runs to the
    // end of the line.
    return spoglia(riga.substr(da, riga.find(',', da) - da));
}

// A header opens with '[' and has a ']' somewhere after it.
bool intestazione(std::string_view campo) { return campo.size() >= 2 && campo.front() == '[' && contiene(campo, "]"); }

// Only the first field of a line is a keyword the author wrote; the rest of
// the fields the reader passes over are the values of that line.
bool primo_della_riga(const Fonte& f, std::size_t byte) {
    // True only when the byte is the line's first non-blank one; a line of blanks alone has no
    // first field.
    const std::string_view riga = f.riga(f.riga_di(byte));
    const std::size_t da = f.inizio_riga(f.riga_di(byte));
    const std::size_t primo = riga.find_first_not_of(" \t");
    return primo != std::string_view::npos && da + primo == byte;
}

// The place named in the misplaced-keyword message.
std::string dove_si_legge(Dove d) {
    switch (d) {
        case Dove::generale_linea: return "nella sezione [generale] del testo della linea";
        case Dove::principale_linea: return "nel testo della linea, dopo la sezione [generale]";
        case Dove::treno: return "nel testo del treno";
    }
    // Reached only by a value outside the three listed.
    return {};
}

// The text decides which list applies. A header known up to case gives no warning; otherwise a
// header within two edits is suggested, for example "[curva]" gives "forse '[curve]'?".
void sezione_sconosciuta(Raccolta& r, const RecordLetto& k, std::string_view campo) {
    const auto& note = k.testo == Testo::linea ? std::span<const std::string_view>(sezioni_linea)
                                               : std::span<const std::string_view>(sezioni_treno);
    if (std::ranges::any_of(note, [campo](std::string_view s) { return uguali_ic(s, campo); })) return;
    const auto vicina = piu_vicina(campo, note, [](std::string_view s) { return s; });
    r.a(k.testo, k.chiave, "sezione sconosciuta " + tra_apici(campo),
        vicina ? std::optional<std::string>("forse '" + std::string(*vicina) + "'?") : std::nullopt);
}

// The filters run in a fixed order: only a line's first field, then empty fields and comments,
// then headers, then curves without geometry, then keywords that belong elsewhere, and only then
// the unknown-keyword warning.
void chiave_sconosciuta(Raccolta& r, const RecordLetto& k) {
    const Fonte& f = r.c.fonte(k.testo);
    if (!primo_della_riga(f, k.chiave)) return;
    const std::string_view campo = campo_chiave(f, k.chiave);
    if (campo.empty() || contiene(campo, "-")) return;  // an empty line, or a comment read as a keyword
    if (intestazione(campo)) return sezione_sconosciuta(r, k, campo);
    if (r.c.s.scrivi_tracciato == 0 && contiene_ic(campo, "curva")) return;  // curves need the geometry
    // The part of the texts this record was read in: the train text, or the line text inside or
    // after its [generale] section.
    const Dove qui = k.testo == Testo::treno ? Dove::treno : (k.generale ? Dove::generale_linea : Dove::principale_linea);
    // A keyword that another part would accept gets the misplaced message and no spelling advice.
    if (const auto altrove = riconosciuta(campo); altrove && *altrove != qui) {
        r.a(k.testo, k.chiave, tra_apici(campo) + " qui non viene letta: il record va " + dove_si_legge(*altrove));
        return;
    }
    // A nearest keyword that is equal up to case gets the lower-case advice, and one within two
    // edits gets a question; beyond two edits the warning carries no advice.
    const auto vicina = piu_vicina(campo, parole, [](const Parola& p) { return p.testo; });
    std::optional<std::string> consiglio;
    if (vicina && uguali_ic(*vicina, campo)) consiglio = "scrivi '" + std::string(*vicina) + "' in minuscolo";
    else if (vicina) consiglio = "forse '" + std::string(*vicina) + "'?";
    r.a(k.testo, k.chiave, "parola chiave sconosciuta " + tra_apici(campo) + ": la riga non viene letta", consiglio);
}

void sezioni_mancanti(Raccolta& r, Testo t, std::span<const std::string_view> attese) {
    // A text that was never read is not searched for sections.
    if (!r.c.s.tracce.letti[static_cast<std::size_t>(t)]) return;
    // One walk through the text marks every section it finds.
    std::vector<bool> trovata(attese.size(), false);
    std::size_t da_trovare = attese.size();
    // The callback returns true once every expected header has been seen, which tells the walk
    // that the search is over.
    r.c.fonte(t).una_riga([&](std::string_view riga) {
        const std::string_view campo = spoglia(riga);
        if (campo.empty() || campo.front() != '[') return false;
        for (std::size_t i = 0; i < attese.size(); ++i) {
            // A header that repeats is counted only on its first appearance, so da_trovare never
            // goes below zero.
            if (trovata[i] || !uguali_ic(campo, attese[i])) continue;
            trovata[i] = true;
            --da_trovare;
        }
        return da_trovare == 0;
    });
    std::string mancanti;
    int quante = 0;
    for (std::size_t i = 0; i < attese.size(); ++i) {
        if (t == Testo::linea && attese[i] == "[generale]" && r.c.s.codice_errore == numero(Guasto::generale_assente))
            continue;  // generale_assente says it already
        if (trovata[i]) continue;
        // Missing headers are listed in the order expected, for example "[curve], [fine]".
        mancanti += (quante++ > 0 ? ", " : "") + std::string(attese[i]);
    }
    // One message, singular or plural by count, for the whole text.
    if (quante == 1) r.del_testo(t, "manca la sezione " + mancanti);
    if (quante > 1) r.del_testo(t, "mancano le sezioni " + mancanti);
}

// --- records never reached ---------------------------------------------------

bool riga_di_record(std::string_view riga) {
    // The same tests chiave_sconosciuta applies: a non-empty first field that is neither a header
    // nor a comment with '-'.
    const std::string_view campo = spoglia(riga.substr(0, riga.find(',')));
    return !campo.empty() && !intestazione(campo) && !contiene(campo, "-");
}

// Record lines after line `dopo`: how many, and the first.
void non_letti(Raccolta& r, Testo t, int dopo, const std::string& perche) {
    const Fonte& f = r.c.fonte(t);
    int quanti = 0;
    int prima = 0;
    for (int n = dopo + 1; n <= f.righe(); ++n) {
        if (!riga_di_record(f.riga(n))) continue;
        if (quanti++ == 0) prima = n;
    }
    if (quanti == 0) return;
    r.a(t, f.inizio_riga(prima), in_cifre(quanti) + (quanti == 1 ? " record non letto " : " record non letti ") + perche);
}

void record_non_raggiunti(Raccolta& r) {
    const Stato& s = r.c.s;
    // Only a fault that has a recorded place can have records after it.
    if (s.codice_errore <= 0 || !s.tracce.guasto) return;
    const Guasto g = static_cast<Guasto>(s.codice_errore);
    if (g == Guasto::progressiva_fuori_passo || g == Guasto::segnale_davanti_avviso_senza_posto ||
        g == Guasto::avvicinamento_senza_posto || g == Guasto::rallentamento_senza_posto)
        return;  // found after the reading, which went to the end
    const LuogoGuasto& l = *s.tracce.guasto;
    const Fonte& f = r.c.fonte(l.testo);
    if (s.tracce.letti[static_cast<std::size_t>(l.testo)]) {
        non_letti(r, l.testo, l.byte ? f.riga_di(*l.byte) : 0, "dopo l'errore");
    }
    // A fault in the line text other than oltre_la_grid stops the run before the train text, so,
    // if that text was not read, all its record lines are reported.
    const bool linea_fermata = l.testo == Testo::linea && g != Guasto::oltre_la_griglia;
    if (linea_fermata && !s.tracce.letti[static_cast<std::size_t>(Testo::treno)]) {
        non_letti(r, Testo::treno, 0, "per l'errore nel testo della linea");
    }
}

// --- the values of each record -------------------------------------------------

// Where a record's metres are: positions, and range ends as start + length.
struct Metro {
    // The index of the field the warning points at; for an end this is the length field.
    std::size_t campo;
    std::int64_t valore;
    bool fine_di_tratto;  // an end computed from a start and a length
};

// At most two metres a record: kept in place, as this runs for every record.
struct MetriRecord {
    // The switch in metri_del_record pushes at most two metres, which fits the array.
    std::array<Metro, 2> metri{};
    std::size_t quanti = 0;

    void push_back(const Metro& m) { metri[quanti++] = m; }
    const Metro* begin() const { return metri.data(); }
    const Metro* end() const { return metri.data() + quanti; }
};

// For a curve at 1000 with length 300 this gives metre 1000 at field 0 and end 1300 at field 1;
// types with no metre give none.
MetriRecord metri_del_record(const RecordLetto& k) {
    MetriRecord m;
    const auto v = [&k](std::size_t i) { return valore(k, i); };
    const auto posizione = [&](std::size_t i) {
        if (const auto x = v(i)) m.push_back({i, *x, false});
    };
    const auto fine = [&](std::size_t inizio, std::size_t lunghezza) {
        // The end is made only when both the start and the length were read as numbers.
        if (v(inizio) && v(lunghezza)) m.push_back({lunghezza, *v(inizio) + *v(lunghezza), true});
    };
    switch (k.tipo) {
        case TipoRecord::pendenza:
        case TipoRecord::indicatore:
        case TipoRecord::cartello:
        case TipoRecord::velocita:
        case TipoRecord::aderenza:
        case TipoRecord::segnale:
        case TipoRecord::abbattimento:
        case TipoRecord::stazione: posizione(0); break;
        case TipoRecord::curva: posizione(0), fine(0, 1); break;
        case TipoRecord::rallentamento: posizione(0), fine(0, 2); break;
        case TipoRecord::montagna: posizione(0), posizione(1); break;
        case TipoRecord::ripetizione: posizione(0), posizione(1); break;
        default: break;
    }
    return m;
}

void oltre_la_lunghezza(Raccolta& r, const RecordLetto& k) {
    const Stato& s = r.c.s;
    // Before the grid exists there is no line length to compare against.
    if (!s.griglia_creata) return;
    // The extended length minus its margin is the route length the message names.
    const std::int64_t lunghezza = std::int64_t{s.lunghezza_estesa} - margine_griglia;
    for (const Metro& m : metri_del_record(k)) {
        // For a route of 12000 m, a curve at 11900 with length 300 ends at 12200 and gets "finisce
        // al metro 12200"; only the first metre past the end is reported.
        if (m.valore <= lunghezza) continue;
        r.a(k.testo, k.valori()[m.campo].inizio(),
            (m.fine_di_tratto ? "finisce al metro " : "metro ") + in_cifre(m.valore) +
                ", oltre la fine della linea (lunghezza percorso " + in_cifre(lunghezza) + " m)");
        return;
    }
}

// Where a metre off the 50 m step goes, by the rule of its kind.
std::string dove_va(TipoRecord tipo, std::int64_t metro) {
    // The advice text for each kind: drops name the cell cella_vicina gives; gradients, speeds and
    // adhesions name that cell and its first metre, the cell times metri_cella; mountains get a
    // fixed note; the rest go through cella_di.
    switch (tipo) {
        case TipoRecord::abbattimento:
            return "va nella cella " + in_cifre(cella_vicina(metro)) + " (metro / 50, senza +1)";
        case TipoRecord::pendenza:
        case TipoRecord::velocita:
        case TipoRecord::aderenza:
            return "il nuovo valore vale dalla cella " + in_cifre(cella_vicina(metro)) + ", cioè dal metro " +
                   in_cifre(cella_vicina(metro) * metri_cella);
        case TipoRecord::montagna: return "viene arrotondato a un multiplo di 50 m";
        default: return "va nel" + cella_e_metri(cella_di(metro));
    }
}

void fuori_passo(Raccolta& r, const RecordLetto& k) {
    // Stations, progressives and the signal repetition have faults of their
    // own; a curve is drawn metre by metre, from its metres as written.
    if (k.tipo == TipoRecord::stazione || k.tipo == TipoRecord::ripetizione || k.tipo == TipoRecord::curva) return;
    for (const Metro& m : metri_del_record(k)) {
        const auto campo = m.campo;
        const auto letto = valore(k, campo);
        // For an end the test is on the length as written, not on the sum: a slowdown at 1000 with
        // length 120 gets "lunghezza 120 non multiplo di 50" and no advice. The C++ remainder
        // keeps its sign, so -30 is also reported.
        if (!letto || *letto % metri_cella == 0) continue;
        const std::string cosa = m.fine_di_tratto ? "lunghezza " : "metro ";
        r.a(k.testo, k.valori()[campo].inizio(), cosa + in_cifre(*letto) + " non multiplo di 50",
            m.fine_di_tratto ? std::optional<std::string>() : dove_va(k.tipo, *letto));
        return;
    }
}

// The ranges the simulator uses: speeds 5 to 250 km/h (a speed limit in
// steps of 5), gradients -40 to 40 per mille, adhesion 1 to 100 percent,
// clock times 0:00:00 to 23:59:59, signal times 0 to 255 s.
struct Intervallo {
    TipoRecord tipo;
    std::size_t campo;
    std::int64_t minimo;
    std::int64_t massimo;
    // Only the indicator's right-hand fields 5 to 7 accept 0 outside their range.
    bool zero_ammesso;  // 0 means "none" (a right-hand board left empty)
    std::string_view cosa;
    std::string_view unita;
};

// A type may appear on several rows, one for each field checked; the field is the value's index in
// the record.
constexpr std::array<Intervallo, 21> intervalli = {{
    {TipoRecord::pendenza, 1, -40, 40, false, "pendenza", "per mille"},
    {TipoRecord::velocita, 1, 5, 250, false, "velocità", "km/h"},
    {TipoRecord::rallentamento, 1, 5, 250, false, "velocità del rallentamento", "km/h"},
    {TipoRecord::indicatore, 1, 5, 250, false, "velocità", "km/h"},
    {TipoRecord::indicatore, 2, 5, 250, false, "velocità", "km/h"},
    {TipoRecord::indicatore, 3, 5, 250, false, "velocità", "km/h"},
    {TipoRecord::indicatore, 5, 5, 250, true, "velocità", "km/h"},
    {TipoRecord::indicatore, 6, 5, 250, true, "velocità", "km/h"},
    {TipoRecord::indicatore, 7, 5, 250, true, "velocità", "km/h"},
    {TipoRecord::aderenza, 1, 1, 100, false, "aderenza", "%"},
    {TipoRecord::orologio, 0, 0, 23, false, "ora", "h"},
    {TipoRecord::orologio, 1, 0, 59, false, "minuti", "min"},
    {TipoRecord::orologio, 2, 0, 59, false, "secondi", "s"},
    {TipoRecord::stazione, 13, 0, 23, false, "ora", "h"},
    {TipoRecord::stazione, 14, 0, 59, false, "minuti", "min"},
    {TipoRecord::stazione, 15, 0, 59, false, "secondi", "s"},
    {TipoRecord::segnale, 10, 0, 255, false, "tempo del segnale", "s"},
    {TipoRecord::curva, 1, 1, lunghezza_massima, false, "lunghezza della curva", "m"},
    {TipoRecord::rallentamento, 2, 1, lunghezza_massima, false, "lunghezza del rallentamento", "m"},
    {TipoRecord::sabbia, 0, 0, 32767, false, "sabbia", ""},
    {TipoRecord::vetture, 0, 1, 255, false, "numero di vetture", ""},
}};

// Every matching row is checked, so one record can give several warnings: clock 24, 60, 0 gives
// two.
void fuori_intervallo(Raccolta& r, const RecordLetto& k) {
    for (const Intervallo& i : intervalli) {
        if (i.tipo != k.tipo) continue;
        const auto v = valore(k, i.campo);
        // A field that is missing or was not read as a number is skipped.
        if (!v || (i.zero_ammesso && *v == 0) || (*v >= i.minimo && *v <= i.massimo)) continue;
        const std::string unita = i.unita.empty() ? "" : " " + std::string(i.unita);
        r.a(k.testo, k.valori()[i.campo].inizio(),
            std::string(i.cosa) + " " + in_cifre(*v) + unita + " fuori dall'intervallo usato dal simulatore (" +
                in_cifre(i.minimo) + " .. " + in_cifre(i.massimo) + unita + ")");
    }
    if (k.tipo == TipoRecord::montagna) {
        // Any mountain type outside the four listed is reported at field 2.
        if (const auto t = valore(k, 2); t && *t != 1 && *t != 2 && *t != 11 && *t != 12) {
            r.a(k.testo, k.valori()[2].inizio(), "tipo di montagna " + in_cifre(*t) + ": i tipi sono 1, 2, 11 e 12");
        }
    }
    if (k.tipo == TipoRecord::velocita) {
        // Only speeds already in range are checked for the step, so one value never gets two
        // warnings; the advice shows dividi_vicino of the speed times 5.
        if (const auto v = valore(k, 1); v && *v >= 5 && *v <= 250 && *v % 5 != 0) {
            r.a(k.testo, k.valori()[1].inizio(), "velocità " + in_cifre(*v) + " km/h non multipla di 5",
                "la cella tiene velocità / 5: vale come " + in_cifre(dividi_vicino(*v, 5) * 5) + " km/h");
        }
    }
}

// A text field longer than its length field can say: the file keeps its start.
void testo_tagliato(Raccolta& r, const RecordLetto& k) {
    // The text sits in field 1 of a board and in field 16 of a station; every other type yields 0
    // and returns.
    const std::size_t campo = k.tipo == TipoRecord::cartello ? 1 : (k.tipo == TipoRecord::stazione ? 16 : 0);
    // A numeric field reports a text length of 0, so it never fires here; 65535 is the largest
    // length a 16-bit field holds.
    if (campo == 0 || campo >= k.valori().size() || k.valori()[campo].lunghezza_testo() <= 65535) return;
    r.a(k.testo, k.valori()[campo].inizio(),
        "testo di " + in_cifre(static_cast<std::int64_t>(k.valori()[campo].lunghezza_testo())) +
            " byte: il file compilato ne tiene i primi 65535");
}

// --- rows that lose to another -----------------------------------------------------

struct Precedente {
    // The index of the last record of this type, and the metres where it starts and ends.
    std::size_t record;
    std::int64_t inizio;
    std::int64_t fine;
};

// Each record is compared only with the previous one of the same type. Gradients, speeds and
// adhesions are single-metre changes; a curve ends at start plus length; a mountain ends at field
// 1, or at its start when that is missing.
void stesso_metro(Raccolta& r, const RecordLetto& k, std::size_t indice, std::map<TipoRecord, Precedente>& ultimi) {
    const bool corsa = k.tipo == TipoRecord::pendenza || k.tipo == TipoRecord::velocita || k.tipo == TipoRecord::aderenza;
    if (!corsa && k.tipo != TipoRecord::curva && k.tipo != TipoRecord::montagna) return;
    const auto inizio = valore(k, 0);
    if (!inizio) return;
    const std::int64_t fine = k.tipo == TipoRecord::curva ? *inizio + valore(k, 1).value_or(0)
                                                          : (k.tipo == TipoRecord::montagna ? valore(k, 1).value_or(*inizio) : *inizio);
    if (const auto p = ultimi.find(k.tipo); p != ultimi.end()) {
        const Precedente& prima = p->second;
        // Where the other row stands, only for a warning that names it.
        const auto di = [&r, &prima] { return " di " + dove(r.c, prima.record); };
        if (corsa && *inizio == prima.inizio) {
            r.a(k.testo, k.valori()[0].inizio(), "stesso metro della riga" + di(), "il valore di quella riga non vale per nessuna cella");
        } else if (corsa && *inizio < prima.inizio) {
            r.a(k.testo, k.valori()[0].inizio(), "metro minore di quello della riga" + di(), "i cambi vanno in ordine crescente di metro");
        } else if (k.tipo == TipoRecord::curva && *inizio < prima.fine) {
            r.a(k.testo, k.valori()[0].inizio(), "la curva comincia prima della fine della curva" + di(),
                "ne resta solo la parte oltre il metro " + in_cifre(prima.fine));
        } else if (k.tipo == TipoRecord::montagna && *inizio < prima.fine) {
            r.a(k.testo, k.valori()[0].inizio(), "la sezione di montagna si sovrappone a quella" + di(),
                "sulle celle comuni vale questa");
        }
    }
    // Updated after every record, warned or not, so the next row is compared with this one.
    ultimi[k.tipo] = {indice, *inizio, fine};
}

void sostituzioni(Raccolta& r) {
    const auto& t = r.c.s.tracce;
    for (const Sostituzione& x : t.sostituzioni) {
        // dopo and prima are record numbers counted from 1, with origine_nessuna for none;
        // anything past the records read is skipped.
        if (x.dopo == origine_nessuna || x.dopo > t.record.size()) continue;
        const RecordLetto& k = t.record[x.dopo - 1];
        std::string prima(nome_del_tipo(x.tipo_prima));
        // The aggiunto_dal_percorso bit is masked off before the number is used as a record index.
        if (x.prima != origine_nessuna && (x.prima & ~aggiunto_dal_percorso) <= t.record.size()) {
            prima += " di " + dove(r.c, (x.prima & ~aggiunto_dal_percorso) - 1);
        }
        // The warning points at the record's first value, or at its keyword when it has none.
        r.a(k.testo, k.valori().empty() ? k.chiave : k.valori().front().inizio(),
            "il punto di fermata della stazione sostituisce " + prima + " nella cella " + in_cifre(x.cella));
    }
}

// --- bytes -----------------------------------------------------------------------

void byte_del_testo(Raccolta& r, Testo t) {
    const Fonte& f = r.c.fonte(t);
    const std::string_view testo = f.testo();
    // Bytes 0x01 to 0x7F only (most texts): no NUL, no UTF-8, nothing outside
    // Windows-1252. One pass over the bytes instead of the line-by-line walk.
    const auto notevole = [](char c) { return c == '\0' || static_cast<unsigned char>(c) >= 0x80; };
    // A text with no NUL and no byte from 0x80 up skips the line-by-line walk.
    if (std::none_of(testo.begin(), testo.end(), notevole)) return;
    for (int n = 1; n <= f.righe(); ++n) {
        const std::size_t da = f.inizio_riga(n);
        const std::string_view riga = f.riga(n);
        // The flags restart on each line, so a line gives at most one warning of each kind.
        bool nul = false, utf8 = false, estraneo = false;
        for (std::size_t i = 0; i < riga.size(); ++i) {
            const auto b = static_cast<unsigned char>(riga[i]);
            if (b == 0 && !nul) {
                nul = true;
                r.a(t, da + i, "carattere NUL nel testo", "il lettore lo legge come un carattere qualsiasi");
            } else if (b >= 0x80 && !utf8 && sequenza_utf8(testo, da + i) > 1) {
                utf8 = true;
                r.a(t, da + i, "il testo sembra UTF-8: " + tra_apici(riga.substr(i, sequenza_utf8(testo, da + i))) +
                                   " sono più byte per un solo carattere",
                    "salva il file nella codifica Windows-1252");
            } else if (fuori_da_cp1252(b) && !estraneo && sequenza_utf8(testo, da + i) == 0) {
                estraneo = true;
                static constexpr char cifre[] = "0123456789ABCDEF";
                // Written as two hex digits: for 0x9D, b >> 4 is 9 and b & 15 is 13, giving "9D".
                r.a(t, da + i, std::string("il byte 0x") + cifre[b >> 4] + cifre[b & 15] + " non è un carattere Windows-1252");
            }
        }
    }
}

}  // namespace

std::vector<Diagnostica> avvisi(const Stato& s, const NomiTesti& nomi) {
    const Contesto c(s, nomi);
    Raccolta r{c, {}};
    sezioni_mancanti(r, Testo::linea, sezioni_linea);
    sezioni_mancanti(r, Testo::treno, sezioni_treno);
    // The record a fault stopped at: its fault says what is wrong with it.
    const std::size_t del_guasto = s.codice_errore > 0 && s.tracce.guasto && s.tracce.guasto->record
                                       ? *s.tracce.guasto->record
                                       : s.tracce.record.size();
    std::map<TipoRecord, Precedente> ultimi;
    for (std::size_t i = 0; i < s.tracce.record.size(); ++i) {
        const RecordLetto& k = s.tracce.record[i];
        // Unknown keywords are checked before the fault test, so even the faulted record is
        // checked for them.
        if (k.tipo == TipoRecord::nessuno) {
            chiave_sconosciuta(r, k);
            continue;
        }
        if (i == del_guasto) continue;
        oltre_la_lunghezza(r, k);
        fuori_passo(r, k);
        fuori_intervallo(r, k);
        testo_tagliato(r, k);
        stesso_metro(r, k, i, ultimi);
    }
    sostituzioni(r);
    record_non_raggiunti(r);
    byte_del_testo(r, Testo::linea);
    byte_del_testo(r, Testo::treno);
    // Warnings on the line text come first, then by line and column; the stable sort keeps
    // warnings at the same place in the order they were made.
    const auto ordine = [&nomi](const Diagnostica& d) { return std::tuple(d.file != nomi.linea, d.riga, d.colonna); };
    std::ranges::stable_sort(r.avvisi, {}, ordine);
    return r.avvisi;
}

}  // namespace scenario
