// The compiler's only door to files: named byte blobs in one folder.
// The disk, the scenario tool and the tests each provide their own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace scenario {

// Where a file's content goes as it is made, piece by piece: large outputs
// are never held whole in memory. Each piece says where it lies in the file;
// by the end the pieces cover the file once. Most files are made from the
// front, but the line geometry fills its two halves side by side, so that
// its plan is walked once.
class Destinazione {
public:
    virtual ~Destinazione() = default;
    virtual void scrivi(std::uint64_t posizione, std::string_view pezzo) = 0;
};

// Gathers the pieces into one string, for archives that keep files whole.
class DestinazioneStringa final : public Destinazione {
public:
    void scrivi(std::uint64_t posizione, std::string_view pezzo) override {
        const auto da = static_cast<std::size_t>(posizione);
        if (testo.size() < da + pezzo.size()) testo.resize(da + pezzo.size());
        pezzo.copy(testo.data() + da, pezzo.size());
    }
    std::string testo;
};

// One file of a change of several: its bare name and its new content, either
// held whole in `dati` or, when `genera` is set, made as it is written.
struct FileNuovo {
    std::string nome;
    std::string dati;
    std::function<void(Destinazione&)> genera = {};

    void contenuto(Destinazione& d) const {
        if (genera) {
            genera(d);
        } else {
            d.scrivi(0, dati);
        }
    }
    std::string tutto() const {
        if (!genera) return dati;
        DestinazioneStringa d;
        genera(d);
        return std::move(d.testo);
    }
};

class Archivio {
public:
    virtual ~Archivio() = default;
    // Names are bare file names ("Vordano_Seli_linea.txt"); the archive knows the folder.
    virtual bool esiste(const std::string& nome) = 0;
    // The whole content, or nothing when the file is missing or cannot be read.
    virtual std::optional<std::string> leggi(const std::string& nome) = 0;
    // Removing a file that is not there is not a failure.
    virtual void elimina(const std::string& nome) = 0;
    // Replaces the file as a whole. A failure is a run-time failure: it throws.
    virtual void scrivi(const std::string& nome, std::string_view dati) = 0;
    // Replaces the files as one change: afterwards the folder holds all the
    // new contents or, when it throws, all the older ones. An archive whose
    // writes cannot fail half-way may write them one by one, as here.
    virtual void scrivi_insieme(std::span<const FileNuovo> file) {
        for (const FileNuovo& f : file) scrivi(f.nome, f.genera ? f.tutto() : f.dati);
    }
    // Replaces the files one after the other, each as `scrivi` would: when
    // one fails, the files before it are new and the others as they were.
    // An archive may write them all before it puts the first in place.
    virtual void scrivi_in_ordine(std::span<const FileNuovo> file) {
        for (const FileNuovo& f : file) scrivi(f.nome, f.genera ? f.tutto() : f.dati);
    }
    // Every change so far made durable, for an archive that leaves that to
    // a later moment; a failure throws, as a write's would.
    virtual void sincronizza() {}
};

}  // namespace scenario
