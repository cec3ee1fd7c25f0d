#include "load/testing/BusyRoom.h"

#include "load/LoadItems.h"
#include "load/Room.h"

void FillBusyRoom(CRoom& room, int n)
{
    room.m_szArea = QString::number(15 + n % 20);
    room.m_szDryTemp = QStringLiteral("26");
    room.m_szWetTemp = QStringLiteral("19.5");
    const char* directions[] = {"EAST", "SOUTH", "WEST", "NORTH"};
    for (int kind = FirstItemKind; kind <= LastItemKind; ++kind) {
        CParameterBase* item = room.AddItem(CreateLoadItem(kind));
        const QList<ItemInput> inputs = item->Inputs();
        for (const ItemInput& input : inputs)
            *input.text = QString::number(1 + n % 7);
        if (kind == ItemWall || kind == ItemWindow)
            *inputs[2].text = QString::fromLatin1(directions[n % 4]);
        if (HourSeries* schedule = item->Schedule())
            for (int h = 8; h < 18; ++h)
                (*schedule)[h] = 100.0;
    }
}
