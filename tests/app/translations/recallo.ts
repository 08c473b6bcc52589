<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A template that, against the rule, carries a translation: it must never be loaded. -->
<TS version="2.1">
<context>
    <name>Window1</name>
    <message>
        <source>Start</source>
        <translation>TEMPLATE</translation>
    </message>
</context>
</TS>
