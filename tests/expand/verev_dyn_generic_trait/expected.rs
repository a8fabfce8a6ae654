#[allow(dead_code)]
impl Container<u8> for Crate<i32>
where
    i32: Copy
{
    type Item = i32;
}

impl ::quorvel::obj::AsDyn<dyn Container<u8, Item = i32>> for Crate<i32> {
    fn dyn_upcast(&self) -> &(dyn Container<u8, Item = i32> + 'static) {
        self
    }
    fn dyn_upcast_mut(&mut self) -> &mut (dyn Container<u8, Item = i32> + 'static) {
        self
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Crate<i32>>(::quorvel::private::PluginItem::DynTraitImpl(
        ::quorvel::private::DynTraitImpl::new::<Crate<i32>, dyn Container<u8, Item = i32>>()
    ))
);

impl self::Pair<Vec<u8>, i8,> for Crate<u8> {
    type Left = u8;
    type Right = i8;
}

impl ::quorvel::obj::AsDyn<dyn self::Pair<Vec<u8>, i8, Left = u8, Right = i8>> for Crate<u8> {
    fn dyn_upcast(&self) -> &(dyn self::Pair<Vec<u8>, i8, Left = u8, Right = i8> + 'static) {
        self
    }
    fn dyn_upcast_mut(&mut self) -> &mut (dyn self::Pair<Vec<u8>, i8, Left = u8, Right = i8> + 'static) {
        self
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Crate<u8>>(::quorvel::private::PluginItem::DynTraitImpl(
        ::quorvel::private::DynTraitImpl::new::<Crate<u8>, dyn self::Pair<Vec<u8>, i8, Left = u8, Right = i8>>()
    ))
);
