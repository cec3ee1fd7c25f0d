#pragma once

#include "diagrams/framework/PropertyDialog.h"

// Records what an entity asks of its dialog.
struct FakePropertyDialog : IPropertyDialog
{
    int created = 0;
    unsigned templateId = 0;
    bool shown = false;
    int setValues = 0;
    CEntity* entity = nullptr;
    bool* destroyed = nullptr; // set when given

    ~FakePropertyDialog() override
    {
        if (destroyed) {
            *destroyed = true;
        }
    }
    bool WindowExists() const override { return created > 0; }
    void CreateWindow(unsigned id, QWidget*) override
    {
        ++created;
        templateId = id;
    }
    void ShowWindow(bool show) override { shown = show; }
    void SetValues() override { ++setValues; }
    void EntityGone(CEntity* gone) override
    {
        if (entity == gone) {
            entity = nullptr;
        }
    }
};
