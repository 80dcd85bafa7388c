#include "paramfile/key_builders.h"

namespace pf {

Writer ITD(Value_Ref v) {
    return [v](Line_Writer& w, const Key& k) { w.WriteITD(k.Name, v.Get()); };
}
Writer ITZZ(Value_Ref v) {
    return [v](Line_Writer& w, const Key& k) { w.WriteITZZ(k.Name, v.Get()); };
}
Writer IT(Box_Ref b, Value_Ref v) {
    return [b, v](Line_Writer& w, const Key& k) { w.WriteIT(k.Name, b()->Text(), v.Get()); };
}
Writer ITZ(Box_Ref b, Value_Ref v) {
    return [b, v](Line_Writer& w, const Key& k) { w.WriteITZ(k.Name, b()->Text(), v.Get()); };
}
Writer ITT(Box_Ref b) {
    return [b](Line_Writer& w, const Key& k) { w.WriteITT(k.Name, b()->Text()); };
}
Writer ITD_Of_Box(Box_Ref b) {
    return [b](Line_Writer& w, const Key& k) { w.WriteITD(k.Name, Num(b()->Text())); };
}
Writer ITZZ_Of_Box(Box_Ref b) {
    return [b](Line_Writer& w, const Key& k) { w.WriteITZZ(k.Name, Num(b()->Text())); };
}
Writer Switch_Of(Check_Ref c) {
    return [c](Line_Writer& w, const Key& k) { w.Write_Switch(k.Name, c()->Value() == 1); };
}
Writer Option_Of(Option_Ref o, int first, int last, bool first_only) {
    return [=](Line_Writer& w, const Key& k) {
        for (int i = first; i <= last; ++i) {
            rt::OptionButton* b = o(i);
            if (!b || !b->Value()) continue;
            w.Write_Line(k.Name, Fmt_F0(i));
            if (first_only) return;
        }
    };
}

Reader Into(Value_Ref v) {
    return [v](Read_Line& l) { v.Set(l.Number()); };
}
Reader Into(Value_Ref v, Box_Ref b, Formatter f) {
    return [v, b, f](Read_Line& l) {
        v.Set(l.Number());
        b()->Set_Text(f(v.Get()));
    };
}
Reader Into_Box(Box_Ref b, Formatter f) {
    return [b, f](Read_Line& l) { b()->Set_Text(f(l.Number())); };
}
Reader Box_Text(Box_Ref b) {
    return [b](Read_Line& l) { b()->Set_Text(l.Value()); };
}
Reader Tick(Check_Ref c) {
    return [c](Read_Line& l) { c()->Set_Value(l.Yes() ? 1 : 0); };
}
Reader Select(Option_Ref o) {
    return [o](Read_Line& l) {
        rt::OptionButton* b = o(rt::CInt(l.Number()));
        if (!b) rt::Raise(rt::Err_Subscript);  // the group has no such element
        b->Set_Value(true);
    };
}

Reader Pick_Item(Combo_Ref c) {
    return [c](Read_Line& l) {
        const double wanted = l.Number();
        rt::ComboBox* box = c();
        for (int i = 0; i < box->ListCount(); ++i) {
            double item = 0;
            if (rt::Try([&] { item = Num(box->List(i)); }) && item == wanted) {
                if (box->ListIndex() == i) {
                    if (box->Click) rt::Guard(box->Click);
                } else {
                    box->Set_ListIndex(i);
                }
                return;
            }
        }
        rt::Raise(rt::Err_Invalid_Call);  // not one of the list's items
    };
}

static Key Make(const QString& name, Kind kind, Writer w, Reader r, int value_start = 1) {
    Key k;
    k.Name = name;
    k.What = kind;
    k.Value_Start = value_start;
    k.Write = std::move(w);
    k.Read = std::move(r);
    return k;
}

Key Number_Key(const QString& name, Writer w, Reader r) { return Make(name, Kind::Number, std::move(w), std::move(r)); }
Key Whole_Key(const QString& name, Writer w, Reader r) { return Make(name, Kind::Whole, std::move(w), std::move(r)); }
Key Text_Key(const QString& name, Writer w, Reader r) {
    return Make(name, Kind::Text, std::move(w), std::move(r), 2);
}
Key Switch_Key(const QString& name, Check_Ref c) { return Make(name, Kind::Switch, Switch_Of(c), Tick(c), 2); }
Key Option_Key(const QString& name, Option_Ref o, int count, bool first_only) {
    Key k = Make(name, Kind::Option, Option_Of(o, 0, count - 1, first_only), Select(o));
    k.Option_Count = count;
    return k;
}
Key Comment_Line(const QString& text) {
    return Make(QString(), Kind::Comment, [text](Line_Writer& w, const Key&) { w.WriteIText(text); }, {});
}

Key Rows_Key(const QString& name, Kind kind, int first_row, int row_limit, Writer write,
             std::function<void(Read_Line&, int row)> read) {
    Key k = Make(name, kind, std::move(write), {});
    k.Counter_Start = first_row;
    k.Read = [row_limit, read = std::move(read)](Read_Line& l) {
        int& row = l.Counter();
        if (row < 0 || row >= row_limit) rt::Raise(rt::Err_Subscript);
        read(l, row);
        ++row;
    };
    return k;
}

}  // namespace pf
