// Ein Fenster des Hauptfensters, das erst beim ersten Gebrauch gebaut wird: der Start
// zeigt sein erstes Bild, ohne Dialoge zu bauen, die er nicht zeigt. Es liest sich wie der
// Zeiger, der es war (Form2->show(), *Form3, PlatzVon(Form4)); jeder solche Zugriff baut es.
// Wer nur etwas tun will, wenn es schon da ist (schließen, verbergen), fragt Gebaut().
#pragma once

#include <functional>
#include <utility>

template <typename T> class TBeiBedarf {
  public:
    TBeiBedarf() = default;
    TBeiBedarf(const TBeiBedarf&) = delete;
    TBeiBedarf& operator=(const TBeiBedarf&) = delete;

    // bauen gibt das neue Fenster zurück; es gehört seinem Eltern-Widget.
    void SetzeBauplan(std::function<T*()> bauen) { bauen_ = std::move(bauen); }
    bool Gebaut() const { return fenster_ != nullptr; }

    T* get() const {
        if (!fenster_) fenster_ = bauen_();
        return fenster_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

  private:
    std::function<T*()> bauen_;
    mutable T* fenster_ = nullptr;
};
