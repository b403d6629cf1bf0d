// Das Antwortfeld, wie die Layouts es sehen: ein Eingabefeld, das an eine Stelle
// der Formel geschoben wird. Das Hauptfenster setzt es mit einem Qt-Eingabefeld
// um, die Tests mit einer einfachen Struktur.
#pragma once

#include <string>

class Antwortfeld {
  public:
    virtual ~Antwortfeld() = default;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetzeRechteck(int left, int top, int width, int height) = 0;
    virtual std::string Text() const = 0;
    virtual void SetzeText(const std::string& text) = 0;
    virtual bool Visible() const = 0;
    virtual void SetzeVisible(bool sichtbar) = 0;
    virtual void Fokussiere() = 0;
};

// Ein Antwortfeld ohne Fenster: für Tests, das Werkzeug und den Druck ohne Bildschirm.
class EinfachesAntwortfeld : public Antwortfeld {
  public:
    int left = 0, top = 0, width = 0, height = 0;
    std::string text;
    bool visible = false;
    bool fokus = false;

    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetzeRechteck(int l, int t, int w, int h) override {
        left = l;
        top = t;
        width = w;
        height = h;
    }
    std::string Text() const override { return text; }
    void SetzeText(const std::string& t) override { text = t; }
    bool Visible() const override { return visible; }
    void SetzeVisible(bool s) override { visible = s; }
    void Fokussiere() override { fokus = true; }
};
