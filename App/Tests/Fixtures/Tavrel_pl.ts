<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Znaleziono %lld kliknięcie</numerusform>
            <numerusform>Znaleziono %lld kliknięcia</numerusform>
            <numerusform>Znaleziono %lld kliknięć</numerusform>
        </translation>
    </message>
</context>
</TS>
