<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="greeting">
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message id="draft">
        <source>Reviewed text</source>
        <translation>Reviewed text</translation>
    </message>
    <message id="only.english">
        <source>English only</source>
        <translation>English only</translation>
    </message>
    <message id="price">
        <source>%.2f per unit</source>
        <translation>%.2f per unit</translation>
    </message>
    <message id="count">
        <source>%lld clicks at %@ s</source>
        <translation>%lld clicks at %@ s</translation>
    </message>
    <message id="found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld click found</numerusform>
            <numerusform>%lld clicks found</numerusform>
        </translation>
    </message>
</context>
</TS>
