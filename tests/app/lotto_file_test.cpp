// A change of files in one folder: temporaries made only where nothing was,
// names drawn again when taken, and two changes at once never mixed.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/archivio_disco.h"
#include "platform/guasto_file.h"
#include "platform/operazioni_file.h"
#include "platform/testo_errore.h"
#include "tests/supporto/archivio_temporaneo.h"
#include "tests/app/corsa_registrata.h"
#include "tests/app/operazioni_guaste.h"

namespace scenario::test {
namespace {

namespace fs = std::filesystem;

struct CasoOccupato {
    const char* descrizione;
    void (*occupa)(const fs::path& nome, const fs::path& vittima);
};

void PrintTo(const CasoOccupato& c, std::ostream* os) { *os << c.descrizione; }

void file_di_altri(const fs::path& nome, const fs::path&) { scrivi_file(nome, "di altri"); }
void cartella(const fs::path& nome, const fs::path&) { fs::create_directory(nome); }
#ifndef _WIN32
void collegamento(const fs::path& nome, const fs::path& vittima) { fs::create_symlink(vittima, nome); }
void collegamento_rotto(const fs::path& nome, const fs::path& vittima) {
    fs::create_symlink(vittima.parent_path() / "manca", nome);
}
#endif

class NomeOccupato : public ::testing::TestWithParam<CasoOccupato> {};

// The system operation itself: nothing that has the name is opened, followed or emptied.
TEST_P(NomeOccupato, IsNeverOpenedForWriting) {
    CartellaTemporanea c;
    const fs::path vittima = c / "vittima.txt";
    scrivi_file(vittima, "intatto");
    const fs::path nome = c / ".a.txt.ABCDEF";
    GetParam().occupa(nome, vittima);
    const auto prima = fs::symlink_status(nome).type();

    std::FILE* f = nullptr;
    EXPECT_EQ(operazioni_di_sistema().crea_nuovo(nome, f), std::errc::file_exists);
    EXPECT_EQ(f, nullptr);

    EXPECT_EQ(leggi_file(vittima), "intatto");
    EXPECT_EQ(fs::symlink_status(nome).type(), prima);
    if (fs::is_regular_file(fs::symlink_status(nome))) {
        EXPECT_EQ(leggi_file(nome), "di altri");
    }
}

std::vector<CasoOccupato> casi_occupati() {
    std::vector<CasoOccupato> casi = {{"file", file_di_altri}, {"folder", cartella}};
#ifndef _WIN32
    casi.push_back({"link", collegamento});
    casi.push_back({"dangling_link", collegamento_rotto});
#endif
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Casi, NomeOccupato, ::testing::ValuesIn(casi_occupati()),
                         [](const auto& info) { return std::string(info.param.descrizione); });

TEST(LottoFile, ATakenTemporaryNameIsDrawnAgain) {
    CartellaTemporanea c;
    scrivi_file(c / "a.txt", "vecchio");
    OperazioniGuaste op;
    op.guasta_prima(TipoOperazione::crea_nuovo, "a.txt", EEXIST);
    ArchivioDisco(c.percorso(), op).scrivi("a.txt", "nuovo");

    EXPECT_EQ(leggi_file(c / "a.txt"), "nuovo");
    std::vector<std::string> temporanei;
    for (const auto& o : op.eseguite())
        if (o.tipo == TipoOperazione::crea_nuovo) temporanei.push_back(o.file);
    ASSERT_EQ(temporanei.size(), 2u);
    EXPECT_NE(temporanei[0], temporanei[1]);
    EXPECT_EQ(nomi_in(c.percorso()), std::vector<std::string>{"a.txt"});
}

// A content made as it is written: its pieces go out one by one, and the
// first that fails ends the file there, reported, the older file kept whole.
TEST(LottoFile, AStreamedContentStopsAtItsFirstFailedPiece) {
    CartellaTemporanea c;
    scrivi_file(c / "a.dat", "vecchio");
    scrivi_file(c / "b.dat", "vecchio b");
    OperazioniGuaste op;
    op.guasta_prima(TipoOperazione::scrivi, "a.dat", EIO);
    const auto tre_pezzi = [](Destinazione& d) {
        std::uint64_t da = 0;
        for (std::string_view pezzo : {"uno", "due", "tre"}) {
            d.scrivi(da, pezzo);
            da += pezzo.size();
        }
    };
    const std::vector<FileNuovo> file = {{"b.dat", "nuovo b"}, {"a.dat", {}, tre_pezzi}};
    EXPECT_THROW(ArchivioDisco(c.percorso(), op).scrivi_insieme(file), GuastoFile);
    std::size_t scritture_a = 0;
    for (const Operazione& o : op.eseguite()) scritture_a += o.tipo == TipoOperazione::scrivi && o.finale == "a.dat";
    EXPECT_EQ(scritture_a, 1u);
    EXPECT_EQ(leggi_file(c / "a.dat"), "vecchio");
    EXPECT_EQ(leggi_file(c / "b.dat"), "vecchio b");
    EXPECT_EQ(nomi_in(c.percorso()), (std::vector<std::string>{"a.dat", "b.dat"}));

    ArchivioDisco(c.percorso()).scrivi_insieme(file);
    EXPECT_EQ(leggi_file(c / "a.dat"), "unoduetre");
    EXPECT_EQ(leggi_file(c / "b.dat"), "nuovo b");
}

// Every thread waits here until all have come, then all go at once.
// (std::barrier hangs now and then in the Windows build's library.)
class Partenza {
public:
    explicit Partenza(int quanti) : mancano_(quanti) {}
    void arriva_e_aspetta() {
        std::unique_lock chiave(m_);
        if (--mancano_ == 0) tutti_.notify_all();
        else tutti_.wait(chiave, [&] { return mancano_ == 0; });
    }

private:
    std::mutex m_;
    std::condition_variable tutti_;
    int mancano_;
};

// Two changes of the same three names at once, round after round: whichever
// comes last, the folder holds its whole set, never a mix, and nothing else.
TEST(LottoFile, TwoChangesAtOnceNeverMix) {
    CartellaTemporanea c;
    const std::vector<std::string> nomi = {"R_linea.dat", "R_1.sim", "R_1.dat"};
    auto insieme = [&](char chi) {
        std::vector<FileNuovo> file;
        for (const auto& n : nomi) file.push_back({n, std::string(20000 + 7 * (chi - 'A'), chi) + n});
        return file;
    };
    const std::vector<FileNuovo> a = insieme('A');
    const std::vector<FileNuovo> b = insieme('B');
    for (int giro = 0; giro < 40; ++giro) {
        Partenza partenza(2);
        auto scrivi = [&](const std::vector<FileNuovo>& file) {
            ArchivioDisco disco(c.percorso());
            partenza.arriva_e_aspetta();
            disco.scrivi_insieme(file);
        };
        std::thread primo(scrivi, std::cref(a));
        std::thread secondo(scrivi, std::cref(b));
        primo.join();
        secondo.join();

        const char vincitore = leggi_file(c / nomi[0]).front();
        for (const auto& f : vincitore == 'A' ? a : b)
            ASSERT_EQ(leggi_file(c / f.nome), f.dati) << "round " << giro << ": " << f.nome << " from the other change";
        ASSERT_EQ(nomi_in(c.percorso()), (std::vector<std::string>{"R_1.dat", "R_1.sim", "R_linea.dat"}));
    }
}

// The folder synced on request: changes one after the other leave it to
// sincronizza, which syncs it once, after the last rename; each file is still
// synced before it replaces the older one.
std::size_t quante(const OperazioniGuaste& op, TipoOperazione tipo) {
    std::size_t n = 0;
    for (const Operazione& o : op.eseguite()) n += o.tipo == tipo;
    return n;
}

std::size_t ultima(const OperazioniGuaste& op, TipoOperazione tipo) {
    std::size_t i = op.eseguite().size();
    while (i > 0 && op.eseguite()[i - 1].tipo != tipo) --i;
    return i;  // one past it; 0 for none
}

TEST(SincroniaCartella, OnRequestTheFolderIsSyncedOnceAfterTheLastRename) {
    CartellaTemporanea c;
    scrivi_file(c / "a.txt", "vecchio");
    OperazioniGuaste op;
    {
        ArchivioDisco a(c.percorso(), op, SincroniaCartella::a_richiesta);
        a.sincronizza();  // nothing changed yet: nothing to sync
        a.scrivi("a.txt", "uno");
        a.scrivi_insieme(std::vector<FileNuovo>{{"b.dat", "due"}, {"c.dat", "tre"}});
        a.elimina("a.txt");
        a.scrivi("a.txt", "quattro");
        EXPECT_EQ(quante(op, TipoOperazione::sincronizza_cartella), 0u);
        EXPECT_EQ(quante(op, TipoOperazione::sincronizza), 4u) << "every file synced before its rename";
        a.sincronizza();
        a.sincronizza();  // already synced
    }
    EXPECT_EQ(quante(op, TipoOperazione::sincronizza_cartella), 1u) << "nothing left for the archive's end";
    EXPECT_GT(ultima(op, TipoOperazione::sincronizza_cartella), ultima(op, TipoOperazione::rinomina));
    EXPECT_EQ(leggi_file(c / "a.txt"), "quattro");
    EXPECT_EQ(leggi_file(c / "c.dat"), "tre");
}

TEST(SincroniaCartella, AFolderLeftUnsyncedIsSyncedWhenTheArchiveGoes) {
    CartellaTemporanea c;
    OperazioniGuaste op;
    ArchivioDisco(c.percorso(), op, SincroniaCartella::a_richiesta).scrivi("a.txt", "uno");
    EXPECT_EQ(quante(op, TipoOperazione::sincronizza_cartella), 1u);
    EXPECT_GT(ultima(op, TipoOperazione::sincronizza_cartella), ultima(op, TipoOperazione::rinomina));
}

// A failed sync is reported naming the folder, and tried again later: the
// renames are done, the folder still owes them.
TEST(SincroniaCartella, AFailedSyncIsReportedAndTriedAgain) {
    CartellaTemporanea c;
    OperazioniGuaste op;
    op.guasta_prima(TipoOperazione::sincronizza_cartella, "", EIO);
    {
        ArchivioDisco a(c.percorso(), op, SincroniaCartella::a_richiesta);
        a.scrivi("a.txt", "uno");
        try {
            a.sincronizza();
            ADD_FAILURE() << "the failed sync went unreported";
        } catch (const GuastoFile& e) {
            EXPECT_EQ(e.code().value(), codice_di_sistema(std::error_code(EIO, std::generic_category())).value());
            EXPECT_NE(std::string(e.what()).find(c.percorso().filename().string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(leggi_file(c / "a.txt"), "uno");
        a.sincronizza();
    }
    EXPECT_EQ(quante(op, TipoOperazione::sincronizza_cartella), 2u);
}

// The builder's run as its program makes it: the same files as with a sync
// after each change, and one folder sync, after every rename of the run.
TEST(SincroniaCartella, TheBuildersRunSyncsTheFolderOnceAtItsEnd) {
    CartellaTemporanea c;
    prepara_vecchi(c.percorso());
    OperazioniGuaste op;
    {
        ArchivioDisco a(c.percorso(), op, SincroniaCartella::a_richiesta);
        EXPECT_EQ(corri(a), (Esito{FineCorsa::completata, 0}));
        EXPECT_EQ(quante(op, TipoOperazione::sincronizza_cartella), 1u) << "synced by the run, not the archive's end";
    }
    EXPECT_EQ(quante(op, TipoOperazione::sincronizza_cartella), 1u);
    EXPECT_GT(ultima(op, TipoOperazione::sincronizza_cartella), ultima(op, TipoOperazione::rinomina));
    EXPECT_EQ(differenze(corsa_di_riferimento().dopo, istantanea(c.percorso())), "");
}

}  // namespace
}  // namespace scenario::test
